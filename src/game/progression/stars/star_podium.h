#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Adds the round platform on which a star is presented. Its top is at the parent's origin.
void AddStarPodium(Node& parent);

} // namespace QovGameLogic
