/*
 * Parks a panel that does not start active at hideY, keeping its x and z, and raises the one
 * static click flag shared by these panels.
 */
#include "game/ui/modals/modal_controller.h"

#include "engine/ui/group.h"

namespace QovGameLogic {

void ModalController::Start() {
    const Vec3 position = node().LocalPosition();
    if (!_active) node().SetLocalPosition({position.x, hideY, position.z});
    clicking = false;
    node().SetActive(_autoInit);
}

void ModalController::CallDelay() {
    clicking = true;
    if (Time::Scale() > 0) {
        After(_checkTime, RecoverControls);
    } else {
        Fade(node(), 1, _checkTime).Unscaled();
    }
}

} // namespace QovGameLogic
