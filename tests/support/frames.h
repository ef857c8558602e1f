/*
 * Advances the application in fixed steps of a sixtieth of a second.
 */
#pragma once

#include "engine/core/application.h"

namespace nd::testing_support {

inline constexpr float FrameSeconds = 1.0f / 60;

inline void StepFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) Application::Step(FrameSeconds);
}

inline void StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.12 seconds makes 7.
    StepFrames(static_cast<int>(seconds / FrameSeconds + 0.5f));
}

} // namespace nd::testing_support
