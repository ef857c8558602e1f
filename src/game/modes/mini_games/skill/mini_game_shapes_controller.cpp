/*
 * Plays the rhythm game's move and stumble on the match's star, with two points for each scoring
 * input.
 */
#include "game/modes/mini_games/skill/mini_game_shapes_controller.h"

#include "game/characters/animation/animation_controller.h"

namespace QovGameLogic {

void MiniGameShapesController::Start() {
    ScoreIncrement = 2;
    // The base call subscribes to the intro's trigger; without it the intro would never end.
    RhythmMiniGame::Start();
}

void MiniGameShapesController::PlayMove(float speed, bool crossFade) {
    AnimationController::instance()->PlaySpecialAnimation(minigameParameters.animationName, speed, crossFade);
}

void MiniGameShapesController::PlayStumble() {
    AnimationController::instance()->PlaySpecialAnimation(minigameParameters.failAnim, 1, true);
}

} // namespace QovGameLogic
