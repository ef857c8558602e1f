#include "engine/window/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"

namespace nd {
namespace {

using Clock = std::chrono::steady_clock;

// Some glides move by a fixed amount each frame, so a faster display must not run more frames. A little under 1/60 s
// leaves the pacing to a display that waits at 60 Hz.
constexpr std::chrono::microseconds ShortestFrame{16'400};

} // namespace

void RunMainLoop(Window& window) {
    window.onFocus = Application::SetFocus;
    Clock::time_point frameStart = Clock::now();
    while (!Application::IsQuitRequested()) {
        std::this_thread::sleep_until(frameStart + ShortestFrame);
        if (!window.PollEvents()) break;
        const Clock::time_point lastStart = std::exchange(frameStart, Clock::now());
        Application::Step(std::chrono::duration<float>{frameStart - lastStart}.count());
        if (window.IsMinimised()) continue;
        window.Draw();
        window.Present();
    }
    Application::Shutdown();
}

} // namespace nd
