#include "game/ui/shell/spectacle_mode_button.h"

#include "game/app/transition/loading_controller.h"
#include "game/match/game_app_director.h"
#include "platform/preferences.h"

namespace QovGameLogic {

void SpectacleModeButton::Wake() {
    if (GameAppDirector::currentModeToSet != GameMode::Spectacle) node().Destroy();
}

void SpectacleModeButton::OnClick() {
    platform::Preferences::DeleteKey("LastTutorialPlayed");
    platform::Preferences::Save();
    // The intro has a match of its own, which must not show this button.
    GameAppDirector::currentModeToSet = GameMode::SeeingChallengeResult;
    LoadingController::AnimationIn("AnimationIntro");
}

} // namespace QovGameLogic
