#include "game/competitions/daily_goals/daily_challenge_events_ui.h"

#include "engine/ui/text.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// Below the goals' level the button reads as locked, and a prize on it would call the player to goals not yet open.
bool GoalsOpen() {
    return GameSettings::user && GameSettings::user->level() >= Constants::DailyGoalsLevel();
}

} // namespace

void DailyChallengeEventsUI::Start() {
    titleText->SetText(Localized("Daily Quests"));
    timerText->SetText(DailyChallengeController::timerText);
    // Three goals a prize.
    if (prizeText) prizeText->SetText("×3");
}

void DailyChallengeEventsUI::Update() {
    DailyChallengeController::DoUpdate();
    timerText->SetText(DailyChallengeController::timerText);
    if (prizeText) prizeText->node().SetActive(GoalsOpen());
}

} // namespace QovGameLogic
