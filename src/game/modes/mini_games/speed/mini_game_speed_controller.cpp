/*
 * Plays the first movement of one fixed trick as the star's move, and scores a point for each tap
 * once the intro is over.
 */
#include "game/modes/mini_games/speed/mini_game_speed_controller.h"

#include "game/characters/animation/animation_controller.h"
#include "game/match/input/input_controller.h"

namespace QovGameLogic {

void MiniGameSpeedController::Start() {
    m_trick = TrickData::LoadTrick("87_Low.json");
    // The trick is loaded first, so that it is there for any move played from here on.
    RhythmMiniGame::Start();
}

void MiniGameSpeedController::Update() {
    if (m_introState) return;
    KeepTime();
    if (InputController::TapBegan()) ScoreAndHurry();
}

void MiniGameSpeedController::PlayMove(float speed, bool) {
    AnimationController::instance()->PlaySpecialAnimation(*m_trick->movementList.front(), speed, true);
}

} // namespace QovGameLogic
