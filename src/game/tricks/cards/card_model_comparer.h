#pragma once

#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

/// The order of the card grids: by unlock level, rarity and name. An instance serves as a sort's "less than".
struct CardModelComparer {
    /// Negative when `x` comes first, positive when `y` does.
    [[nodiscard]] static int Compare(const CardModel& x, const CardModel& y);

    bool operator()(const CardPtr& x, const CardPtr& y) const { return Compare(*x, *y) < 0; }
};

} // namespace QovGameLogic
