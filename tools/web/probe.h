#pragma once

#include "game/prelude.h"

namespace QovGameLogic::driving {

/// From the bottom left in screen points to the page's share of the game's picture, from the top left.
Json Place(Vec2 point);

/// The touch that the running match asks of the player next, and when, as the desktop driver's perfect player would
/// make it; null when it asks for none.
Json NextTouch();

} // namespace QovGameLogic::driving
