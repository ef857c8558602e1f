#pragma once

#include "game/prelude.h"

#include "driver/driver.h"

namespace QovGameLogic::driving {

/// Gets through whatever is in the way to a free main menu, by touches alone: follows the coach, plays the matches
/// that come up, and closes announcements, prizes and screens. Throws Failure when it gets nowhere.
void SettleOnMenu(Driver& driver);
/// The same, but stops early, with true, as soon as `stopAt` holds.
bool SettleOnMenuUnless(Driver& driver, const std::function<bool()>& stopAt);

/// The same moves, but only until the condition holds.
void GoOnUntil(Driver& driver, std::string_view what, const std::function<bool()>& condition);

/// Teaches the two above a screen that a tap on a well-known button does not get past. Define one at namespace scope
/// in a file of this folder. It says whether it has acted; those of higher priority are asked first.
struct ObstacleRegistration {
    ObstacleRegistration(int priority, std::function<bool(Driver&)> getPast);
};

} // namespace QovGameLogic::driving
