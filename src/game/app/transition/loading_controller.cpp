#include "game/app/transition/loading_controller.h"

#include "game/app/transition/loading_manager.h"
#include "game/data/game_settings.h"

namespace QovGameLogic {

void LoadingController::AnimationIn(std::string nextLevel) {
    NextLevel = std::move(nextLevel);
    Tween::CancelAll();
    Time::SetScale(GameSettings::initial_timescale);
    LoadingManager::instance()->Show(LoadingComplete);
}

void LoadingController::AnimationOut() {
    Time::SetScale(GameSettings::initial_timescale);
    LoadingManager::instance()->Hide();
}

void LoadingController::LoadingComplete() {
    Time::SetScale(GameSettings::initial_timescale);
    // Taken, not read: a second AnimationIn during the sweep loads at once, and the sweep's end must not load again.
    if (!NextLevel.empty()) Scenes::Load(std::exchange(NextLevel, {}));
}

} // namespace QovGameLogic
