#include "game/competitions/daily_goals/daily_challenge_events_ui.h"

#include "engine/ui/text.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void DailyChallengeEventsUI::Start() {
    titleText->SetText(Localized("Daily Quests"));
    timerText->SetText(DailyChallengeController::timerText);
    // Three goals a prize.
    if (prizeText) prizeText->SetText("×3");
}

void DailyChallengeEventsUI::Update() {
    DailyChallengeController::DoUpdate();
    timerText->SetText(DailyChallengeController::timerText);
}

} // namespace QovGameLogic
