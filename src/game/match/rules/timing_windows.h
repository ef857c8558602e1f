#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "protocol/match_timing.h"

namespace QovGameLogic {

/// When a tap earns each grade, in seconds left until the ball arrives (negative once it has passed). The windows
/// are nested and each band is wider than a slow frame.
struct TimingWindows {
    float perfectTopHitRange = 0.09f;
    float perfectBottomHitRange = 0;
    float excelentTopHitRange = 0.19f;
    float excelentBottomHitRange = -0.1f;
    float goodTopHitRange = protocol::EarliestHitSeconds;
    float goodBottomHitRange = -0.1f;
    /// Slack for late taps. It widens the Perfect window by this many seconds, and is also how many metres an
    /// untouched ball may sink below its target, which is the tighter limit (about 0.06 s).
    float perfectTweak = 0.18f;

    [[nodiscard]] constexpr BallHitRange GradeAt(float timeLeft) const {
        const auto within = [timeLeft](float bottom, float top) { return bottom <= timeLeft && timeLeft <= top; };
        if (within(perfectBottomHitRange - perfectTweak, perfectTopHitRange)) return BallHitRange::Perfect;
        if (within(excelentBottomHitRange, excelentTopHitRange)) return BallHitRange::Excelent;
        return within(goodBottomHitRange, goodTopHitRange) ? BallHitRange::Good : BallHitRange::OutOfRange;
    }
};

} // namespace QovGameLogic
