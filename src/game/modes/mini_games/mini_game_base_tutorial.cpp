/*
 * Turns the pointer's held state, once a frame, into hooks for a press's first frame, its later
 * frames and its release.
 */
#include "game/modes/mini_games/mini_game_base_tutorial.h"

#include "engine/input/input.h"
#include "game/modes/mini_games/mini_game_controller.h"

namespace QovGameLogic {

void MiniGameBaseTutorial::Update() {
    if (DisableByScore && m_controller->Score >= ScoreToDisable) return node().SetActive(false);
    if (Input::PointerHeld()) {
        // The flag is true between presses, so the exchange tells the first held frame from the
        // rest.
        std::exchange(m_detectFirstInput, false) ? OnFirstInput() : OnNextInputs();
    } else if (!std::exchange(m_detectFirstInput, true)) {
        OnRelease();
    }
}

} // namespace QovGameLogic
