/*
 * Starts a match that plays itself after a long enough wait, lowers the quality when frames stay
 * slow, and pauses the match when the game loses the focus. Both watches add one frame's time per
 * call, so each must run once a frame.
 */
#include "game/app/edition/app_events_controller.h"

#include "engine/render/quality.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/match/pause/pause_btn.h"
#include "game/progression/champions/champion_manager.h"
#include "platform/preferences.h"

// What the edition does to matches: the spectacle's watches, and the pause when the game loses the focus.
namespace QovGameLogic {
namespace {

/// The weight of the newest frame in the smoothed frame time.
constexpr float FrameSmoothing = 0.03f;

} // namespace

bool AppEventsController::WatchIdleTime() {
    const BaseGameController* match = GameManager::Instance();
    const bool playsItself = match && match->currentMode == GameMode::Spectacle;
    if (Input::PointerReleased() || playsItself || Scenes::Active().Name() == "AnimationIntro") {
        _timeWaiting = 0;
        return true;
    }
    // No wait is set, so there is nothing to count. This is the only way to a false result; the
    // resets above return true even then.
    if (EventData.maxWaitTime <= 0) return false;
    // Without the player's cards no match can start, so the wait begins when start-up has ended.
    if (MockData::alreadyLoaded) _timeWaiting += Time::Delta();
    if (_timeWaiting >= EventData.maxWaitTime) {
        _timeWaiting = 0;
        SetupSpectacleGameScreen();
    }
    return true;
}

void AppEventsController::WatchFrameRate() {
    const bool watchedScreen = Scenes::Active().Name() == "MainMenu" || GameManager::Instance();
    if (!EventData.AutomaticQualityChecker || !watchedScreen || Quality::Level() == 0) return;
    const float frame = Time::UnscaledDelta();
    // One slow frame hardly counts: from an average of 0.020 s, a frame of 0.120 s lifts it only
    // to 0.023 s.
    _avg += (frame - _avg) * FrameSmoothing;
    // With an AverageFPS of 30, time adds up while the average is above 1/30 s, and starts again
    // from 0 once it is not.
    _avgTimer = _avg * EventData.AverageFPS > 1 ? _avgTimer + frame : 0;
    if (_avgTimer > EventData.AverageFPSTimer) Quality::SetLevel(Quality::Level() - 1);
}

void AppEventsController::SetupSpectacleGameScreen() {
    platform::Preferences::DeleteKey("LastTutorialPlayed");
    platform::Preferences::Save();
    ChampionManager::SelectChallenge(Random::Shared().Range(1, ChampionManager::GetAllTricks() + 1));
    // Reads the trick that SelectChallenge has just chosen, so it must follow it.
    BaseGameController::scenarioToBeLoaded = ChampionManager::ChampionTrick->Location().ombrelSceneName;
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = GameMode::Spectacle;
    LoadingController::AnimationIn("GameScene");
}

void AppEventsController::OnPause(bool paused) {
    // Only the loss of focus acts; its return resumes nothing here.
    if (!paused) return;
    const BaseGameController* match = GameManager::Instance();
    if (!match) return Log::Info("Gamecontroller is null");
    if (match->currentState != GameState::Finished && match->currentState != GameState::NoEvent) return;
    SaveAnalyticsData(true);
    PauseGameplay();
}

void AppEventsController::PauseGameplay() {
    PauseBTN* button = FindComponent<PauseBTN>();
    // TogglePause would resume a match that is already paused, hence the test. There must be a
    // match, which OnPause has checked.
    if (button && !GameManager::Instance()->gamePaused) button->TogglePause();
}

} // namespace QovGameLogic
