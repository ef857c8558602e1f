/*
 * Leads from the results to the next challenge or back to a menu scene, spending energy through
 * `EnergyManager` on the champion paths. Going on waits for the answer to that request, while
 * going back leaves without it. `m_lockButton` guards the first path alone.
 */
#include "game/progression/champions/champion_game_status_handler.h"

#include "game/app/edition/app_events_controller.h"
#include "game/competitions/tournaments/tournament_manager.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/shell/scene_call_btn.h"

namespace QovGameLogic {

void ChampionGameStatusHandler::ContinueButtonClick() {
    // `exchange` returns the old value: the first press reads false and goes on, a second reads
    // true and stops.
    if (std::exchange(m_lockButton, true)) return;
    EnergyManager::instance()->ConsumeEnergy(Guard(this, [this](EnergyRequestStatus status) {
        // Success keeps the lock while the next challenge loads; any other status releases it for
        // another try.
        m_lockButton = status == EnergyRequestStatus::Success;
        if (m_lockButton) ChampionManager::PlayNextChallenge(AppEventsController::instance());
    }));
}

void ChampionGameStatusHandler::BackToMenu() {
    SceneCallBTN& exit = *node().Get<SceneCallBTN>();
    const BaseGameController* match = GameManager::Instance();
    if ((match && match->currentMode == GameMode::Champion) ||
        GameAppDirector::currentModeToSet == GameMode::Champion) {
        exit.scene = "ChampionsMap";
        EnergyManager::instance()->ConsumeEnergy({});
    } else {
        exit.scene = Tournament::TournamentManager::RunningTournament ? "EventsScene" : "MainMenu";
    }
    AnalyticsController::OnBoardEvent("ChallengeFinishedLoading", "19");
    exit.CallScene();
}

} // namespace QovGameLogic
