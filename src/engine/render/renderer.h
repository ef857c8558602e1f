#pragma once

#include "engine/core/event.h"
#include "engine/render/texture.h"

/// Draws the game. It only looks: a run in which it is never called plays the same.
namespace nd::Renderer {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Cameras that drew a 3D scene, whose cost the quality level sets.
    int sceneCameras = 0;

    bool operator==(const FrameStats&) const = default;
};

/// The part of the window that shows the screen, in pixels from the bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Draws every camera and canvas into the framebuffer in use. Needs an open `Window`.
void DrawFrame(const Viewport& viewport);
/// The pixels that `DrawFrame` drew.
TexturePtr ReadFrame(const Viewport& viewport);
/// How many pixels a point of the screen covered in the latest frame.
float PixelsPerPoint();
/// Raised at the end of `DrawFrame`, while its pixels can be read.
Event<const Viewport&>& FrameDrawn();
/// The counts of the latest frame.
FrameStats& Stats();

} // namespace nd::Renderer
