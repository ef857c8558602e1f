/*
 * Draws a whole frame: it clears the window, sorts canvases into those that a camera carries and
 * those laid over the screen, then draws cameras and overlays interleaved by their order.
 * Listeners of FrameDrawn run last, when the picture is complete. The statistics and the pixels
 * per point describe the latest frame and are shared by all callers.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "base/process_state.h"
#include "engine/core/screen_shape.h"
#include "engine/internal/gl/camera_pass.h"
#include "engine/internal/gl/gpu.h"
#include "engine/paint/canvas_pass.h"
#include "engine/render/stage.h"
#include "engine/scene/look_up.h"
#include "engine/ui/canvas.h"

namespace nd::Renderer {
namespace {

constexpr Color BarColor = Color::Hex(0x0B0626);

FrameStats stats;
const StartState statsAtStart{stats};
float pixelsPerPoint = 1;
const StartState pixelsPerPointAtStart{pixelsPerPoint};

std::vector<Camera*> ScreenCameras() {
    std::vector<Camera*> cameras = Instances<Camera>::Active();
    // Cameras on a stage are left out, since they draw into pictures and not onto the screen.
    std::erase_if(cameras, [](Camera* camera) { return !camera->IsEnabled() || Stage::Of(camera->node()); });
    // A stable sort keeps cameras of equal order in the sequence they were listed in.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->order < b->order; });
    return cameras;
}

/// Null for an overlay, and for a canvas whose camera is missing or off.
Camera* CameraOf(const Canvas& canvas) {
    if (canvas.mode == Canvas::Mode::Overlay) return nullptr;
    Camera* camera = canvas.camera ? canvas.camera.Get() : Camera::Main();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void DrawOverlay(Canvas& canvas, glm::ivec2 pixels) {
    // Overlays lie on top of the picture whatever depth the cameras left behind.
    glDisable(GL_DEPTH_TEST);
    DrawCanvas(canvas, gl::ScreenToClip(), pixels);
}

} // namespace

void DrawFrame(const Viewport& viewport) {
    const glm::ivec2 pixels(viewport.width, viewport.height);
    stats = {};
    // Set before anything is drawn, because painting reads it to size pictures in pixels.
    pixelsPerPoint = static_cast<float>(viewport.height) / ScreenShape::Height();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clearing obeys the scissor but not the viewport, so with the scissor off the bars beside the
    // viewport get their colour too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    std::vector<Canvas*> overlays;
    std::map<Camera*, std::vector<Canvas*>> carried;
    for (Canvas* canvas : Canvas::Sorted()) {
        if (Camera* camera = CameraOf(*canvas)) {
            carried[camera].push_back(canvas);
        } else if (canvas->mode != Canvas::Mode::World) {
            overlays.push_back(canvas);
        }
    }

    auto overlay = overlays.begin();
    for (Camera* camera : ScreenCameras()) {
        // Merges two lists by order, which needs both ascending. With cameras at 0 and 10, an
        // overlay at 5 is drawn between them; one at 10 comes after the second camera, as only a
        // lower order goes first.
        for (; overlay != overlays.end() && (*overlay)->order < camera->order; ++overlay)
            DrawOverlay(**overlay, pixels);
        gl::DrawCamera(*camera, carried[camera], pixels);
    }
    for (; overlay != overlays.end(); ++overlay) DrawOverlay(**overlay, pixels);
    FrameDrawn()(viewport);
}

Event<const Viewport&>& FrameDrawn() {
    static Event<const Viewport&> drawn;
    static const StartState drawnAtStart{drawn};
    return drawn;
}

TexturePtr ReadFrame(const Viewport& viewport) {
    auto frame = Texture::Create({.width = viewport.width, .height = viewport.height});
    const std::span<std::uint8_t> pixels = frame->Pixels();
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending leaves arbitrary alpha in the frame, which would make the picture partly
    // see-through.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return frame;
}

float PixelsPerPoint() {
    return pixelsPerPoint;
}

FrameStats& Stats() {
    return stats;
}

} // namespace nd::Renderer
