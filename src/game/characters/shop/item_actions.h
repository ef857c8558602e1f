#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What is known of an item in one of its skins.
struct ItemStanding {
    bool isItemOwned = false;
    bool isSkinOwned = false;
    bool isWorn = false;
    /// A watched video pays for it.
    bool isForVideo = false;
    int coinPrice = 0, gemPrice = 0;
    // The edition's switches.
    bool allowsAds = true, allowsGems = true;
};

/// What the item panel shows for it.
struct ItemActions {
    bool coins = false, gems = false, video = false, equip = false, equipped = false;

    bool operator==(const ItemActions&) const = default;
};

[[nodiscard]] ItemActions ActionsFor(const ItemStanding& item);

} // namespace QovGameLogic
