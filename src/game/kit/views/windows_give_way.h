#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Marks a strip that stays up over windows, as the coach's does while a lesson points into one: a window moves down,
/// as far as the screen lets it, so that the strip does not hide its title.
class WindowsGiveWay : public Component {};

} // namespace QovGameLogic::kit
