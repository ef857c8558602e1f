/*
 * Runs the pause overlay: it picks the ways out to offer, then either counts back into play or
 * loads another scene. Only a finished countdown with the application in focus calls
 * PauseBTN::Resume.
 */
#include "game/match/pause/pause_screen.h"

#include "game/app/transition/loading_controller.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/pause/pause_btn.h"

namespace QovGameLogic {

void PauseScreen::Start() {
    const GameMode mode = GameManager::Instance()->currentMode;
    backButton->SetActive(activeBackButton);
    retryButton->SetActive(mode == GameMode::Training);
    tricksManagerButton->SetActive(mode == GameMode::Training);
}

// Back counts only while the panel shows, so a second press cannot start another countdown beside
// the running one.
void PauseScreen::Update() {
    if (Input::KeyPressed(Key::Back) && panel->IsActive()) DeactivePause();
}

void PauseScreen::DeactivePause() {
    panel->SetActive(false);
    StartRoutine(CountDown());
}

Routine PauseScreen::CountDown() {
    constexpr float StepSeconds = 0.5f;
    countDownText->node().SetActive(true);
    for (int count = 3; count >= 0; --count) {
        countDownText->SetText(ToText(count));
        kit::Bump(countDownText->node());
        // Real time, because the time scale is 0 during a pause. Showing 3, 2, 1 and 0 for half a
        // second each takes two seconds.
        co_await RealSeconds(StepSeconds);
    }
    // The focus may have gone again during the count.
    if (Application::HasFocus()) {
        PauseBTN::Resume();
    } else {
        // Nothing was resumed, so putting the panel back is enough to wait for another press.
        countDownText->node().SetActive(false);
        panel->SetActive(true);
    }
}

/// The match stays paused behind the curtain, so that it cannot finish on the way out.
void PauseScreen::LeaveFor(const std::string& scene) {
    panel->SetActive(false);
    LoadingController::AnimationIn(scene);
}

void PauseScreen::OnClickBackToMenu() {
    activeBackButton = false;
    LeaveFor("ChampionsMap");
}

void PauseScreen::Retry() {
    LeaveFor("GameScene");
}

void PauseScreen::TricksManager() {
    LeaveFor("MainMenu");
}

} // namespace QovGameLogic
