/*
 * Sets up the star progress of a scene: one root node holds the managers, and one canvas holds
 * their windows. The managers are added first because the builders write the nodes they make into
 * them.
 */
#include "game/progression/level_up/level_up_windows.h"

#include "engine/ui/canvas.h"
#include "game/kit/kit.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/progression/stars/stars_randomize_controller.h"

namespace QovGameLogic {

void BuildLevelUpWindows(Scene& scene) {
    Node& services = scene.AddRoot("CharacterProgress");
    auto& progress = services.Add<CharacterProgressManager>();
    progress.m_randomizeController = services.Add<StarsRandomizeController>();
    progress.m_randomizeController->m_randomizeGroups = RandomizeStarsGroup::Packaged();

    // Over the menu, and under the status bar, where a paid draw shows in the gems.
    Node& canvas =
        kit::Screen(scene, {.name = "LevelUpCanvas", .backdrop = kit::Backdrop::None, .order = kit::Order::Screen + 1});
    auto& ui = services.Add<CharacterProgressUIManager>();
    ui.hud = canvas.Get<Canvas>();
    // The alert also needs the progress manager, to which it hands the animator of the draw's
    // spin. Each builder leaves its window inactive.
    BuildLevelUpAlert(canvas, ui, progress);
    BuildVictoryWindow(canvas, ui);
    BuildNewLevelWindow(canvas, ui);
}

} // namespace QovGameLogic
