#pragma once

#include "game/prelude.h"

#include "engine/render/camera.h"

namespace QovGameLogic {

/// Keeps its node facing the camera, or at fixed angles, however its parent turns.
class FixedRotation : public Component {
public:
    void LateUpdate() override {
        if (lookAtCamera) {
            if (const Camera* camera = Camera::Main()) node().LookAt(camera->node().Position());
        } else if (fixLocal) {
            node().SetLocalEuler(rotation);
        } else {
            node().SetEuler(rotation);
        }
    }

    Vec3 rotation{0};
    bool fixLocal = false;
    bool lookAtCamera = true;
};

} // namespace QovGameLogic
