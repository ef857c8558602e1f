#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Marks the picture of a hand that shows where to tap, so that what it hides can be found.
class PointingHand : public Component {};

} // namespace QovGameLogic
