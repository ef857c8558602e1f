#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

/// Where the stage behind a mini-game's star stands, as a share of the screen's height from the top: under the feet
/// of the star that the match's camera frames.
constexpr float MiniGameStageFeet = 0.785f;

/// Hangs the mini-games' backdrop in front of a camera, far enough away to lie behind the star.
Node& AddMiniGameStage(Node& camera, Color light);

} // namespace QovGameLogic
