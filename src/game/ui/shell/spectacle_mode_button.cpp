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
    LoadingController::AnimationIn("AnimationIntro");
}

} // namespace QovGameLogic
