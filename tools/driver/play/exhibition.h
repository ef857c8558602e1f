#pragma once

#include "game/prelude.h"

#include <vector>

namespace QovGameLogic::driving {

/// Makes these tricks the player's deck, as cards of level 1, and asks for a training match of them. It skips the
/// menus, for the tests and the benchmark and for looking at a trick; the service knows nothing of this deck.
void OpenExhibition(const std::vector<int>& trickIds);

} // namespace QovGameLogic::driving
