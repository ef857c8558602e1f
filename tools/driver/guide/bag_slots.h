#pragma once

#include "game/prelude.h"

#include "driver/driver.h"

namespace QovGameLogic::driving {

/// From a free main menu: opens a bag that is ready, or else starts one when none is opening, and comes back to a free
/// main menu. Says whether it did either.
bool TendBagSlots(Driver& driver);

} // namespace QovGameLogic::driving
