#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A hand that taps again and again, on real time, with its fingertip on the node's own position. It catches no
/// touches. `phase` is the share of a tap that it starts ahead by.
Node& AddTappingHand(Node& parent, const Placement& placement, float phase = 0);

} // namespace QovGameLogic
