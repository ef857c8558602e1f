/*
 * Applies the edition's switches once in Wake and then, in spectacle mode, runs two watches from
 * Update. The idle watch adds up the time since the last released pointer and starts a
 * self-playing match at maxWaitTime; its result decides whether the frame-rate watch runs in that
 * frame. The second watch smooths the frame time and lowers the quality level when it stays too
 * long. Pausing and quitting both end in PauseGameplay, which works through the match's pause
 * button.
 */
#include "game/app/edition_watch.h"

#include "engine/render/quality.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/offline/fake_network_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/match/pause/pause_btn.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

/// The weight of the newest frame in the smoothed frame time.
constexpr float FrameSmoothing = 0.03f;

void ReportSceneLoad(const std::string& name, LoadMode mode) {
    AnalyticsController::CustomEvent("level", "loadLevel",
                                     {{"name", name}, {"mode", mode == LoadMode::Single ? "Single" : "Additive"}});
}

} // namespace

void EditionWatch::Wake() {
    const AppEventsData& edition = AppEventsController::Settings();
    GameSettings::detectTouchSide = edition.EnableTouchSide;
    if (edition.OfflineMode) Constants::dailyGoalsClosed = true;
    if (AppEventsController::SpectacleMode()) {
        platform::Preferences::SetString(Constants::PLAYER_LAST_MENU_OP, edition.SceneToGoAfterTutorial);
    } else {
        // A menu stored by an earlier run must not outlive this start.
        platform::Preferences::DeleteKey(Constants::PLAYER_LAST_MENU_OP);
    }
    // Before anything asks for the network manager, which would otherwise be the one that talks to the service.
    if (edition.OfflineMode) Node::CreatePersistent("FakeNetworkManager").Add<FakeNetworkManager>();
    if (edition.DisablePushNotification) PushNotificationController::Instance()->ActiveNotification(false);
    AnalyticsController::Init();
    if (edition.SendSceneAnalytcsData) Scenes::OnLoaded().Add(this, ReportSceneLoad);
}

void EditionWatch::Update() {
    // With a maxWaitTime of 0 the frame rate is still watched in frames where WatchIdleTime
    // returns early with true, as during a match that plays itself.
    if (AppEventsController::SpectacleMode() && WatchIdleTime()) WatchFrameRate();
}

bool EditionWatch::WatchIdleTime() {
    const BaseGameController* match = GameManager::Instance();
    const bool playsItself = match && match->currentMode == GameMode::Spectacle;
    if (Input::PointerReleased() || playsItself || Scenes::Active().Name() == "AnimationIntro") {
        _timeWaiting = 0;
        return true;
    }
    const float maxWaitTime = AppEventsController::Settings().maxWaitTime;
    if (maxWaitTime <= 0) return false;
    // Without the player's cards no match can start, so the wait begins when start-up has ended.
    if (MockData::alreadyLoaded) _timeWaiting += Time::Delta();
    if (_timeWaiting >= maxWaitTime) {
        // Reset before the match is requested, or the next frame would request it again while the
        // scene is still loading.
        _timeWaiting = 0;
        SetupSpectacleGameScreen();
    }
    return true;
}

void EditionWatch::WatchFrameRate() {
    const AppEventsData& edition = AppEventsController::Settings();
    const bool watchedScreen = Scenes::Active().Name() == "MainMenu" || GameManager::Instance();
    // Level 0 is the lowest, so there is nothing left to lower.
    if (!edition.AutomaticQualityChecker || !watchedScreen || Quality::Level() == 0) return;
    const float frame = Time::UnscaledDelta();
    // The average starts at 0 and follows slowly: at a steady 30 frames a second it takes about 37
    // frames to pass the limit for 45, so a single slow frame hardly counts.
    _avg += (frame - _avg) * FrameSmoothing;
    // The product passes 1 when the smoothed frame is longer than 1 / AverageFPS, about 22 ms for
    // 45. One frame back within the limit starts the count from 0.
    _avgTimer = _avg * edition.AverageFPS > 1 ? _avgTimer + frame : 0;
    if (_avgTimer > edition.AverageFPSTimer) Quality::SetLevel(Quality::Level() - 1);
}

void EditionWatch::SetupSpectacleGameScreen() {
    platform::Preferences::DeleteKey("LastTutorialPlayed");
    platform::Preferences::Save();
    ChampionManager::SelectChallenge(Random::Shared().Range(1, ChampionManager::GetAllTricks() + 1));
    // Reads the trick of the challenge selected above, so the selection has to come first.
    BaseGameController::scenarioToBeLoaded = ChampionManager::ChampionTrick->Location().ombrelSceneName;
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = GameMode::Spectacle;
    LoadingController::AnimationIn("GameScene");
}

void EditionWatch::OnPause(bool paused) {
    if (!paused) return;
    const BaseGameController* match = GameManager::Instance();
    if (!match) return Log::Info("Gamecontroller is null");
    // In any other state neither the analytics nor the match is paused.
    if (match->currentState != GameState::Finished && match->currentState != GameState::NoEvent) return;
    AnalyticsController::Pause(true);
    PauseGameplay();
}

void EditionWatch::OnQuit() {
    AnalyticsController::Pause(true);
    PauseGameplay();
}

void EditionWatch::PauseGameplay() {
    PauseBTN* button = FindComponent<PauseBTN>();
    // The button toggles, so pressing it in a paused match would resume play.
    if (button && !GameManager::Instance()->gamePaused) button->TogglePause();
}

} // namespace QovGameLogic
