#include "game/characters/locations/scene_shop_controller.h"

#include "game/characters/locations/scenery.h"

namespace QovGameLogic {

// PENDING: the profile, the unlock list and the screen.
void SceneShopController::LoadPlayerProfile() {}
void SceneShopController::Start() {}
void SceneShopController::Update() {}
std::string SceneShopController::LevelUpScenarioAutoEquip(int) {
    return playerProfileSceneId;
}

Routine SceneShopController::LoadLocationScene(std::string scene, Action onComplete) {
    if (scene.empty()) {
        LoadPlayerProfile();
        scene = playerProfileSceneId;
    }
    std::string name = SceneLocationItem::LoadOrDefault(scene).ombrelSceneName;
    if (Scenery::TimeAt(WallClock::LocalNow()) == TimeOfDay::Night) name += Scenery::NightSuffix;
    co_await Scenes::LoadAdditive(name);
    if (Scene* loaded = Scenes::Find(name)) Scenes::SetActive(*loaded);
    if (onComplete) onComplete();
}

} // namespace QovGameLogic
