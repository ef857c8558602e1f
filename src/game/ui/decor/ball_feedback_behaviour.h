#pragma once

#include "game/prelude.h"

#include "engine/render/camera.h"

namespace QovGameLogic {

/// Stays on the ball and faces the main camera.
class BallFeedbackBehaviour : public Component {
public:
    void Update() override {
        if (ballTransform) node().SetPosition(ballTransform->Position());
        if (const Camera* camera = Camera::Main()) node().LookAt(camera->node().Position());
    }

    Ref<Node> ballTransform;
};

} // namespace QovGameLogic
