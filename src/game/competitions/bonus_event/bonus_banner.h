#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Puts the bonus event's banner, strip and pop-up, on a screen. It stays hidden.
void BuildBonusBanner(Node& screen);

} // namespace QovGameLogic
