#include "engine/window/main_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <chrono>

#include "engine/core/application.h"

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
};

/// Outlives every run: it lives as long as the page.
Loop loop;

void Frame(void*) {
    if (Application::IsQuitRequested()) {
        emscripten_cancel_main_loop();
        Application::Shutdown();
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - loop.frameStart < ShortestFrame) return;
    const Clock::time_point lastStart = std::exchange(loop.frameStart, now);
    loop.window->PollEvents();
    Application::Step(std::chrono::duration<float>{loop.frameStart - lastStart}.count());
    loop.window->Draw();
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
