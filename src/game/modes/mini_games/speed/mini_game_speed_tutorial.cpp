/*
 * Hides the hints on a touch and brings them back `TimeToDoAnim` seconds after a release, unless
 * another touch cancels the wait.
 */
#include "game/modes/mini_games/speed/mini_game_speed_tutorial.h"

namespace QovGameLogic {

void MiniGameSpeedTutorial::OnFirstInput() {
    if (DisableByScore) return;
    ShowHints(false);
    StopAllRoutines();
}

void MiniGameSpeedTutorial::OnRelease() {
    After(TimeToDoAnim, [this] { ShowHints(true); });
}

void MiniGameSpeedTutorial::ShowHints(bool shown) {
    for (Node* hint : m_objectToEnable) hint->SetActive(shown);
}

} // namespace QovGameLogic
