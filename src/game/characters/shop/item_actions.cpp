#include "game/characters/shop/item_actions.h"

namespace QovGameLogic {
namespace {

/// An item that has both prices is first sold for gems only.
ItemActions ForNewItem(const ItemStanding& item) {
    if (item.isForVideo) return {.coins = !item.allowsAds, .video = item.allowsAds};
    if (item.gemPrice > 0) return {.coins = !item.allowsGems, .gems = item.allowsGems};
    return {.coins = item.coinPrice > 0};
}

/// Each further skin costs what the item does, in either currency.
ItemActions HandleBoughtSkins(const ItemStanding& item) {
    if (item.isForVideo) return {.video = item.allowsAds};
    return {.coins = item.coinPrice > 0, .gems = item.gemPrice > 0 && item.allowsGems};
}

} // namespace

ItemActions ActionsFor(const ItemStanding& item) {
    if (!item.isItemOwned) return ForNewItem(item);
    if (!item.isSkinOwned) return HandleBoughtSkins(item);
    return {.equip = !item.isWorn, .equipped = item.isWorn};
}

} // namespace QovGameLogic
