/*
 * Converts between world positions, screen points and the matrices for drawing. The conversions
 * and rays share one calculation of the view's size at a distance. `GetView` works out the same
 * widening again for its projection, so the two must change together, or screen positions no
 * longer match the picture.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen_shape.h"
#include "engine/scene/look_up.h"

namespace nd {
Camera* Camera::Main() {
    for (Camera* camera : Instances<Camera>::Active()) {
        if (camera->IsEnabled() && camera->node().tag == MainTag) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    return aspect > 0 ? aspect : ScreenShape::Aspect();
}

float Camera::Heightening() const {
    // A screen half as wide for its height as the drawn shape gives 2: twice the height at half
    // the aspect keeps the width.
    return aspect > 0 ? 1 : std::max(1.0f, ScreenShape::DrawnAspect / ScreenShape::Aspect());
}

float Camera::ViewHeightAt(float distance) const {
    // At 60 degrees and 10 m, half the height is 5.77, so 11.55 m is seen before heightening.
    const float drawn = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return 2 * drawn * Heightening();
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 local = glm::inverse(node().Rotation()) * (world - node().Position());
    const float height = ViewHeightAt(local.z);
    const Vec2 screen = ScreenShape::Size();
    // A perspective view has no height at distance 0, so the screen's middle stands in for a
    // division by zero.
    if (height == 0) return {screen / 2.0f, local.z};
    return {(Vec2(local) / Vec2(height * Aspect(), height) + 0.5f) * screen, local.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float distance) const {
    const float height = ViewHeightAt(distance);
    const Vec2 offset = (screen / ScreenShape::Size() - 0.5f) * Vec2(height * Aspect(), height);
    return node().Position() + node().Rotation() * Vec3(offset, distance);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld(screen, nearPlane);
    // Two points under the same screen position, one unit apart in depth, give the direction for
    // both projections.
    return {origin, Normalized(ScreenToWorld(screen, nearPlane + 1) - origin)};
}

View Camera::GetView() const {
    const Vec3 position = node().Position();
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize * Heightening();
    // Height grows with the tangent, not the angle: 60 degrees heightened by 2 opens to about 98,
    // not 120.
    const float opening = 2 * std::atan(std::tan(Radians(fieldOfView) / 2) * Heightening());
    return {.worldToView = glm::translate(glm::mat4_cast(glm::inverse(node().Rotation())), -position),
            .projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                       : glm::perspectiveLH_NO(opening, Aspect(), nearPlane, farPlane),
            .position = position,
            .right = node().Right(),
            .up = node().Up()};
}

void Camera::Aim(Vec3 eye, Vec3 target) {
    node().SetPosition(eye);
    node().LookAt(target);
}

Camera& AddMainCamera(Node& parent) {
    Node& node = parent.AddChild("Main Camera");
    node.tag = Camera::MainTag;
    return node.Add<Camera>();
}

} // namespace nd
