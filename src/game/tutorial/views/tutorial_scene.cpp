/*
 * Registers two scenes by name: an empty one, and one that builds the lesson manager together with
 * its canvas. The builder hands the nodes that it makes to the manager's fields, which is how the
 * manager reaches the cursor's layer, the views and the arrow.
 */
#include "game/kit/kit.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic {
namespace {

void BuildTutorialScene(Scene& scene) {
    auto& manager = scene.AddRoot("TutorialManager").Add<TutorialManager>();
    Node& screen =
        kit::Screen(scene, {.name = "TutorialCanvas", .backdrop = kit::Backdrop::None, .order = kit::Order::Tutorial});
    manager.cursorParent = screen.AddChild("Cursor", Place::Fill());
    manager.m_tutorialModalType = BuildTutorialViews(screen);
    manager.arrowOfTime = kit::Icon(screen, {.name = "Arrow",
                                             .place = Place::BottomRight(kit::Margin, kit::Margin, 120, 120),
                                             .icon = "chevron-double-right",
                                             .outlined = true})
                              .node();
    // Starts hidden, like the views, so the scene shows nothing of its own as it loads.
    manager.arrowOfTime->SetActive(false);
}

const SceneRegistration registration{TutorialManager::SceneName, BuildTutorialScene};
/// What a lesson's match is loaded on top of.
const SceneRegistration cleanScene{"CleanScene", [](Scene&) {}};

} // namespace
} // namespace QovGameLogic
