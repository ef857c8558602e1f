#include "service/rules/new_account.h"

#include <fmt/format.h>

#include "service/rules/bag_slots.h"
#include "service/rules/grants.h"

namespace nd::service {

namespace {

struct StartingKit {
    int coins = 0;
    int gems = 0;
    std::vector<int> deck;
    std::vector<int> spareCards;
    /// Skin codes by item.
    std::map<std::string, std::vector<std::string>> cosmetics;
    std::string location;
    std::string bag;
    ND_FIELDS(coins, gems, deck, spareCards, cosmetics, location, bag)
};

/// The bag is already unlocking, because the first lesson about bags is to complete one at once.
void PlaceFirstBag(Player& player, const protocol::Rewardbag& bag) {
    BagSlots slots{};
    slots.front() = {protocol::BagSlotState::Oppened, bag.Id, player.Surroundings().now + bag.Hours * Minute};
    SaveSlots(player, slots);
}

} // namespace

Account CreateAccount(const Context& context, Account account) {
    do {
        account.id = fmt::format("{:016X}", context.random.Next());
    } while (context.Accounts().Find(account.id));
    account.created = account.lastLogin = context.now;
    context.Accounts().Insert(account);
    return account;
}

void EquipNewPlayer(Player& player) {
    const Context& context = player.Surroundings();
    const auto kit = FromJson<StartingKit>(context.data.Table("new_player"));

    player.Earn(protocol::Currency::Coins, kit.coins);
    player.Earn(protocol::Currency::Gems, kit.gems);
    for (const int trick : kit.deck) GrantItem(player, std::to_string(trick));
    for (const int trick : kit.spareCards) GrantItem(player, std::to_string(trick));
    for (const auto& [item, skins] : kit.cosmetics) {
        for (const std::string& skin : skins) GrantSkin(player, item, skin);
    }
    GrantItem(player, kit.location);
    PlaceFirstBag(player, *context.data.FindBag(kit.bag));

    // The daily time stamp stays 0, so that the game begins its first day, and draws its goals, at once.
    player.SetProfile({.loginRewardTimeStamp = context.now, .deck = {kit.deck}});
    player.SetUserData("trophies", Json::Array());
}

} // namespace nd::service
