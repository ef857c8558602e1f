#pragma once

#include <optional>
#include <vector>

#include "engine/render/browser_quality.h"

namespace nd {

/// Watches the frames that draw 3D in stretches of a few seconds, and after a stretch whose middle frame is slower than
/// the game's floor of 45 frames a second asks for the level below. The middle frame rather than the mean, so that a
/// few long frames of a scene's loading do not count against the graphics.
class QualityWatch {
public:
    static constexpr float StretchSeconds = 3;
    static constexpr float SlowestFrame = 1 / 45.0f;
    /// A longer frame is the page hidden or a scene loading, which the graphics have no part in: it is not counted.
    static constexpr float LongestCounted = 0.25f;

    /// A frame of that many seconds that drew 3D at `level`. After a slow stretch, the level below and why.
    std::optional<BrowserQuality::Choice> Take(float seconds, int level);

private:
    std::vector<float> m_frames;
    float m_seconds = 0;
    int m_level = -1;
};

} // namespace nd
