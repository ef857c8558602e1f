/*
 * Opens a scene in one of three ways: in place of the others through the transition, in place of
 * them directly, or on top of them.
 */
#include "game/ui/shell/scene_call_btn.h"

#include "game/app/transition/loading_controller.h"
#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

void SceneCallBTN::Call(const SceneCall& call) {
    SoundManager::instance()->PlaySound("ui_confirm");
    // Running tweens and a changed time scale would otherwise carry over into the opened scene.
    // Both are reset even if the scene turns out to be a duplicate and is not loaded.
    Tween::CancelAll();
    Time::SetScale(GameSettings::initial_timescale);
    if (call.newScene && call.useLoadingScreen) {
        LoadingController::AnimationIn(call.scene);
    } else if (call.newScene) {
        Scenes::Load(call.scene);
    } else if (!call.preventDuplicateScene || !Scenes::IsPresent(call.scene)) {
        Scenes::LoadAdditive(call.scene);
    }
}

void SceneCallBTN::UnloadScene() {
    GameAppDirector::currentModeToSet = GameMode::Training;
    SoundManager::instance()->PlaySound("ui_return");
    Scenes::Unload(scene);
}

} // namespace QovGameLogic
