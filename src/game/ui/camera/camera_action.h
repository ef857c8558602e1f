#pragma once

#include "game/prelude.h"

#include "game/ui/camera/camera_controller.h"

namespace QovGameLogic {

/// Lets a button start a glide of the menu's camera.
class CameraAction : public Component {
public:
    void CallCameraAction(const std::string& sceneName) { CameraController::MoveToPosition(sceneName); }
};

} // namespace QovGameLogic
