/*
 * Adds items, bundle contents and skins to the player's stored stacks. GrantItem and Unpack call
 * each other, so a bundle inside a bundle is opened too. For a cosmetic, GrantItem also raises a
 * private count of skin rights, which ChooseSkin spends one at a time before it calls GrantSkin.
 */
#include "service/rules/grants.h"

namespace nd::service {

namespace {

std::string SkinRightsKey(const std::string& itemId) {
    return "skinRights/" + itemId;
}

void Unpack(Player& player, const protocol::CatalogBundle& bundle) {
    for (const std::string& itemId : bundle.BundledItems) GrantItem(player, itemId);
    for (const auto& [currency, amount] : bundle.BundledVirtualCurrencies) player.Earn(currency, amount);
}

} // namespace

void GrantItem(Player& player, const std::string& itemId, int copies) {
    const GameData& data = player.Surroundings().data;
    const protocol::CatalogItem* item = data.FindItem(itemId);
    if (!item) throw std::logic_error("The catalog has no item " + itemId);
    if (item->Bundle) {
        for (int copy = 0; copy < copies; ++copy) Unpack(player, *item->Bundle);
        return;
    }

    StoredItem stack = player.Item(itemId).value_or(StoredItem{itemId});
    stack.uses = CappedSum(stack.uses, copies);
    // A level of 0 becomes 1, while a level of 4 stays 4.
    if (data.FindTrick(itemId)) stack.level = std::max(stack.level, 1);
    if (data.FindCosmetic(itemId)) {
        // OwnedSkins reads the empty text and the empty list alike, but ViewStack shows the game
        // only a text that is not empty.
        if (stack.skins.empty()) stack.skins = "[]";
        player.SetPrivate(SkinRightsKey(itemId), CappedSum(player.Private<int>(SkinRightsKey(itemId)), copies));
    }
    player.SetItem(stack);
}

void GrantSkin(Player& player, const std::string& itemId, const std::string& skin) {
    // Stopping here keeps the list free of duplicates.
    if (OwnsSkin(player, itemId, skin)) return;
    std::vector<std::string> skins = OwnedSkins(player, itemId);
    skins.push_back(skin);

    // A stack that exists keeps its other fields, and only its skins text is replaced.
    StoredItem stack = player.Item(itemId).value_or(StoredItem{itemId, 1});
    stack.skins = ToJson(skins).Dump();
    player.SetItem(stack);
}

bool ChooseSkin(Player& player, const std::string& itemId, const std::string& skin) {
    const int rights = player.Private<int>(SkinRightsKey(itemId));
    if (rights <= 0) return false;
    player.SetPrivate(SkinRightsKey(itemId), rights - 1);
    GrantSkin(player, itemId, skin);
    return true;
}

std::vector<std::string> OwnedSkins(const Player& player, const std::string& itemId) {
    const std::string skins = player.Item(itemId).value_or(StoredItem{}).skins;
    return skins.empty() ? std::vector<std::string>{} : FromJson<std::vector<std::string>>(Json::Parse(skins));
}

bool OwnsSkin(const Player& player, const std::string& itemId, const std::string& skin) {
    return std::ranges::count(OwnedSkins(player, itemId), skin) != 0;
}

} // namespace nd::service
