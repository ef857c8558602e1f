#pragma once

#include <span>

#include "engine/math/math.h"

namespace nd {
class Camera;
class Canvas;
class Texture;
} // namespace nd

namespace nd::gl {

/// Draws what a camera sees, with its camera-space and world canvases, over the viewport, which is `pixels` in size.
void DrawCamera(Camera& camera, std::span<Canvas* const> canvases, glm::ivec2 pixels);
/// Draws what a camera sees into a rendered texture, whose shape the camera takes.
void DrawCameraInto(Camera& camera, Texture& picture);
/// From screen points to clip space, at that depth.
Mat4 ScreenToClip(float depth = 0);

} // namespace nd::gl
