#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

/// A stretch of the stall bar, measured from its middle toward its low end.
struct StallZone {
    float from = 0;
    float to = 0;

    [[nodiscard]] bool Holds(float position) const { return from <= position && position < to; }
    [[nodiscard]] float Middle() const { return (from + to) / 2; }
    [[nodiscard]] float Width() const { return to - from; }
};

/// The zones that a ball rolling down the bar meets, in that order; everything between them is Good. Both sides of
/// the bar are alike, so the left is judged as the mirror image of the right.
struct StallZones {
    /// The high end, where a tap is far too early.
    StallZone majorMiss;
    StallZone perfect;
    /// After the Perfect zone, so that a slightly late tap costs points and not the stall.
    StallZone excelent;
    /// The low end, where the ball drops off.
    StallZone minorMiss;

    [[nodiscard]] static StallZones For(const MovementData& movement, float barWidth);
    [[nodiscard]] BallHitRange GradeAt(float position) const;
    [[nodiscard]] bool DropsAt(float position) const { return position >= minorMiss.from; }
};

} // namespace QovGameLogic
