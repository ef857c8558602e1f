#include "engine/window/main_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/screen_shape.h"
#include "engine/render/browser_quality.h"
#include "engine/render/quality.h"
#include "engine/render/quality_watch.h"
#include "engine/render/renderer.h"

// In the browser the page owns the loop: each frame is a call from its animation callback, which must return.

namespace nd {
namespace {

using Clock = std::chrono::steady_clock;

// Phones refresh at up to 120 Hz, but some glides move by a fixed amount each frame: a frame that comes sooner than
// this after the last one is skipped.
constexpr std::chrono::microseconds ShortestFrame{15'000};

struct Loop {
    Window* window = nullptr;
    Clock::time_point frameStart = Clock::now();
    SafeInsets safe;
    double pixelRatio = emscripten_get_device_pixel_ratio();
    QualityWatch quality;
    /// Whether the latest frame drew 3D, and at which level: the time until the next frame is its cost.
    bool drewScene = false;
    int drawnLevel = 0;
};

/// Outlives every run: it lives as long as the page.
Loop loop;

// Only CSS can read what a notch or rounded corners take from the page (it asks for the whole screen with
// viewport-fit=cover), so the page keeps an element whose padding is the browser's safe-area insets. They come in the
// page's pixels, each of which is devicePixelRatio of the canvas's.
EM_JS(void, ReadSafeInsets, (float* pixels), {
    const element = document.getElementById("safe-area");
    const style = element ? getComputedStyle(element) : null;
    const sides = [ "paddingLeft", "paddingTop", "paddingRight", "paddingBottom" ];
    for (let at = 0; at < 4; ++at) {
        const inset = style ? parseFloat(style[sides[at]]) : 0;
        HEAPF32[(pixels >> 2) + at] = (isFinite(inset) ? inset : 0) * (window.devicePixelRatio || 1);
    }
});

/// Follows the safe area, which changes with a turn of the phone or on entering full screen.
void FollowSafeArea() {
    float pixels[4];
    ReadSafeInsets(pixels);
    const SafeInsets safe{pixels[0], pixels[1], pixels[2], pixels[3]};
    if (std::exchange(loop.safe, safe) != safe) ScreenShape::SetSafePixels(safe);
}

/// SDL sizes the canvas at the pixel ratio on a resize, but a new ratio alone (the window taken to another screen, the
/// display scaled in a phone's settings) brings none, and the game would go on drawing at the old one, blurred.
void FollowPixelRatio() {
    const double ratio = emscripten_get_device_pixel_ratio();
    if (std::exchange(loop.pixelRatio, ratio) != ratio) EM_ASM(window.dispatchEvent(new Event("resize")));
}

/// A graphics processor that cannot carry the level draws at the one below, from the next frame on.
void WatchQuality(float seconds) {
    if (!loop.drewScene) return;
    if (auto lower = loop.quality.Take(seconds, loop.drawnLevel); lower && Quality::Level() == loop.drawnLevel) {
        BrowserQuality::Apply(std::move(*lower));
    }
}

void Frame(void*) {
    if (Application::IsQuitRequested()) {
        emscripten_cancel_main_loop();
        Application::Shutdown();
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - loop.frameStart < ShortestFrame) return;
    const Clock::time_point lastStart = std::exchange(loop.frameStart, now);
    FollowPixelRatio();
    FollowSafeArea();
    const float seconds = std::chrono::duration<float>{loop.frameStart - lastStart}.count();
    WatchQuality(seconds);
    loop.window->PollEvents();
    Application::Step(seconds);
    loop.window->Draw();
    loop.drewScene = Renderer::Stats().sceneCameras > 0;
    loop.drawnLevel = Quality::Level();
}

/// A hidden page gets no frames, so the game is told at once, as a desktop window that loses the focus.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Application::SetFocus(!event->hidden);
    return EM_FALSE;
}

} // namespace

void RunMainLoop(Window& window) {
    window.onFocus = Application::SetFocus;
    loop = {.window = &window};
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibility);
    // Returns at once; the window must outlive the call.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

} // namespace nd
