#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

/// Hangs the mini-games' backdrop in front of a camera, far enough away to lie behind the star.
Node& AddMiniGameStage(Node& camera, Color light);

} // namespace QovGameLogic
