#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace nd {

/// A marked moment of a clip. It fires once per pass, however long the frame that crosses it.
struct ClipEvent {
    float time = 0;
    /// Listeners of Animator::onEvent tell events apart by this.
    std::string name{};
    float number = 0;
    std::string text{};
    /// Called as well, when set.
    Action action{};
};

/// Something that an Animator can play. A clip knows what it moves.
class AnimationClip {
public:
    virtual ~AnimationClip() = default;

    /// Moves the clip's targets from where they are towards their values at `time`, by `weight` from 0 to 1.
    /// In a cross-fade the old clip is applied in full, then the new one with a growing weight. The time of a clip that
    /// does not loop runs on past its length.
    virtual void Apply(float time, float weight) = 0;

    std::string name;
    /// Seconds.
    float length = 0;
    bool loops = false;
    /// In the order of their times.
    std::vector<ClipEvent> events;
};

} // namespace nd
