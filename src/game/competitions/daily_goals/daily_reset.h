#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// When the profile's game day has ended by the server's clock: forgets the day's preferences, asks when the new day
/// ends, and draws the new daily goals.
void RunDailyResetIfDue();

} // namespace QovGameLogic
