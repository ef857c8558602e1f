/*
 * Builds the coach's canvas with its tutorial views and one ModalMessageController over them, and
 * registers the scene under the name by which ShowMessage loads it.
 */
#include "game/kit/kit.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/modals/modal_message_controller.h"

namespace QovGameLogic {
namespace {

void BuildModalMessageScene(Scene& scene) {
    Node& screen =
        kit::Screen(scene, {.name = "CoachCanvas", .backdrop = kit::Backdrop::None, .order = kit::Order::Tutorial});
    screen.Add<ModalMessageController>().m_modals = BuildTutorialViews(screen);
}

const SceneRegistration registration{ModalMessageController::SCENE_NAME, BuildModalMessageScene};

} // namespace
} // namespace QovGameLogic
