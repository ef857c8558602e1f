#pragma once

#include "game/prelude.h"

#include "protocol/rewards.h"

namespace QovGameLogic {

/// One of the main menu's bag slots, as the service last told it.
struct LootboxModel : protocol::BagSlot {
    /// From 0 to 2; the service's "boxid".
    int id = 0;
};

} // namespace QovGameLogic
