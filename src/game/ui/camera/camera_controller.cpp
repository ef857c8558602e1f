/*
 * Finds an anchor node by name and, frame by frame, blends the camera's position and rotation
 * towards it. A request only stores the target and clears the arrival flag; Update does the moving
 * and raises the flag again, after which it idles until the next request.
 */
#include "game/ui/camera/camera_controller.h"

#include "engine/render/camera.h"

namespace QovGameLogic {

CameraController* CameraController::Instance() {
    return FindComponent<CameraController>();
}

void CameraController::MoveToPosition(const std::string& sceneName) {
    MoveToCustomPosition(sceneName + "_CameraPosition");
}

void CameraController::MoveToCustomPosition(const std::string& target) {
    Tween::CancelAll();
    CameraController* controller = Instance();
    if (!controller) return;
    controller->found = false;
    controller->objectToFind = target;
    if (Node* anchor = FindNode(target)) controller->toObject = anchor;
}

void CameraController::Start() {
    if (!cam) cam = Camera::Main();
    MoveToPosition("MainMenu");
}

void CameraController::Update() {
    if (found || !toObject || !cam) return;
    progression += Time::Delta() * transitionTime;
    Node& camera = cam->node();
    // Blends from the current pose, not from the starting one, so the glide speeds up: at 0.12
    // progress a frame, the first frame covers 12% of the distance left and the second 24%.
    camera.SetPosition(Lerp(camera.Position(), toObject->Position(), progression));
    camera.SetRotation(Blend(camera.Rotation(), toObject->Rotation(), progression));
    if (progression < 1) return;
    found = true;
    progression = 0;
}

} // namespace QovGameLogic
