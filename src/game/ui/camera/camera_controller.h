#pragma once

#include "game/prelude.h"

namespace nd {
class Camera;
}

namespace QovGameLogic {

/// Glides the menu's camera to anchors: nodes whose position and rotation it takes.
class CameraController : public Component {
public:
    /// Null when no loaded scene has one.
    static CameraController* Instance();
    /// To the anchor named `sceneName` + "_CameraPosition".
    static void MoveToPosition(const std::string& sceneName);
    /// Cancels every tween of the game. When there is no such anchor, the camera keeps its last target.
    static void MoveToCustomPosition(const std::string& target);

    void Start() override;
    void Update() override;

    /// A speed: a glide takes 1 / transitionTime seconds.
    float transitionTime = 1.2f;
    /// The main camera when unset.
    Ref<Camera> cam;
    std::string objectToFind;
    Ref<Node> toObject;
    /// The target has been reached.
    bool found = false;
    float progression = 0;
};

} // namespace QovGameLogic
