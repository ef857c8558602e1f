/*
 * Each toggle flips the panel, then sets the button's label to match and gives the match's HUD the
 * opposite state for its trick cards.
 */
#include "game/modes/results/replay_view_btn.h"

#include "game/kit/texts.h"
#include "game/match/hud/ui_controller.h"

namespace QovGameLogic {

void ReplayViewBTN::Wake() {
    kit::SetKey(*m_replayText, "SEE REPLAY");
}

void ReplayViewBTN::ToggleView() {
    const bool shown = !panel->IsActive();
    panel->SetActive(shown);
    kit::SetKey(*m_replayText, shown ? "SEE REPLAY" : "UNREPLAY");
    if (UIController* hud = UIController::instance()) hud->ShowHideTrickCards(!shown);
}

} // namespace QovGameLogic
