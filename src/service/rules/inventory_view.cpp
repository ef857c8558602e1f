/*
 * Turns the stored stacks and wallet into the structures that the game reads, and an id sent by
 * the game back into a stack. ViewInventory and FindStack build the prefix with the same function,
 * so the ids that one hands out are understood by the other.
 */
#include "service/rules/inventory_view.h"

namespace nd::service {

namespace {

/// A player has one stack of each item, so the two of them name it.
std::string InstancePrefix(const Player& player) {
    return "i" + std::to_string(player.Row()) + "-";
}

protocol::ItemInstance ViewStack(const StoredItem& stack, const protocol::CatalogItem& item,
                                 const std::string& prefix) {
    protocol::ItemInstance instance{.ItemId = stack.id,
                                    .ItemInstanceId = prefix + stack.id,
                                    .ItemClass = item.ItemClass,
                                    .RemainingUses = stack.uses};
    if (stack.level > 0) instance.CustomData["level"] = std::to_string(stack.level);
    if (!stack.skins.empty()) instance.CustomData["skins"] = stack.skins;
    return instance;
}

protocol::CurrencyRecharge ViewRecharge(const StoredWallet& wallet, const Context& context) {
    const Tuning& tuning = context.data.Tuned();
    const std::int64_t next = wallet.energySince + tuning.energyRechargeMinutes * Minute;
    // Adding Second - 1 rounds the wait up to whole seconds: with 1500 ms left, (1500 + 999) /
    // 1000 gives 2, so the game does not ask before the energy is due.
    return {tuning.energyMax, DateTime::FromUnixMilliseconds(next),
            static_cast<int>((next - context.now + Second - 1) / Second)};
}

} // namespace

protocol::InventoryResult ViewInventory(const Player& player) {
    using namespace protocol::Currency;
    const Context& context = player.Surroundings();
    const StoredWallet wallet = player.Wallet();
    protocol::InventoryResult view{
        .VirtualCurrency = {{Coins, wallet.coins}, {Gems, wallet.gems}, {Energy, wallet.energy}},
        .VirtualCurrencyRechargeTimes = {{Energy, ViewRecharge(wallet, context)}}};

    const std::string prefix = InstancePrefix(player);
    for (const StoredItem& stack : player.Items()) {
        // An item that has left the catalog stays stored, but the game could not show it.
        if (const auto* item = context.data.FindItem(stack.id))
            view.Inventory.push_back(ViewStack(stack, *item, prefix));
    }
    return view;
}

std::optional<StoredItem> FindStack(const Player& player, std::string_view instanceOrItemId) {
    const std::string prefix = InstancePrefix(player);
    // For row 7, "i7-1204" becomes "1204", and a plain "1204" passes unchanged. The dash in the
    // prefix keeps row 1 from matching an id of row 12.
    if (instanceOrItemId.starts_with(prefix)) instanceOrItemId.remove_prefix(prefix.size());
    return player.Item(instanceOrItemId);
}

} // namespace nd::service
