#pragma once

namespace nd {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// Swings out to the target and dies away, ending where it began.
    Punch
};

/// Shapes a ratio, which is first clamped to 0..1.
[[nodiscard]] float Eased(Ease ease, float ratio);

} // namespace nd
