/*
 * Pauses and resumes the match by flag, time scale and an added scene. The pause button, the Back
 * key and a loss of focus all lead into TogglePause, while Resume undoes its three effects and is
 * also callable without an instance.
 */
#include "game/match/pause/pause_btn.h"

#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/match_sounds.h"

namespace QovGameLogic {
namespace {

constexpr const char* SceneName = "PauseScene";

/// A pause may fall into slow motion; play goes on as it was.
float timeScaleBeforePause = 1;
const StartState timeScaleBeforePauseAtStart{timeScaleBeforePause};

} // namespace

void PauseBTN::TogglePause() {
    MatchSounds::Play("ui_select");
    BaseGameController& match = *GameManager::Instance();
    if (match.gamePaused) return Resume();
    match.gamePaused = true;
    // Read before the scale drops to 0; afterwards the stored value would be 0 and Resume would
    // leave the match frozen.
    timeScaleBeforePause = Time::Scale();
    Time::SetScale(0);
    Scenes::LoadAdditive(SceneName);
}

void PauseBTN::Resume() {
    GameManager::Instance()->gamePaused = false;
    Time::SetScale(timeScaleBeforePause);
    Scenes::Unload(SceneName);
}

void PauseBTN::Update() {
    if (Input::KeyPressed(Key::Back) && !GameManager::Instance()->gamePaused) TogglePause();
}

void PauseBTN::OnFocus(bool focused) {
    if (!focused && IsActiveAndEnabled() && !GameManager::Instance()->gamePaused) TogglePause();
}

} // namespace QovGameLogic
