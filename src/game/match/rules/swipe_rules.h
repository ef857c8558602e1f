#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/match/match_types.h"
#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

/// The seconds that the hint takes to trace the movement's path.
[[nodiscard]] float SwipeHintDuration(const MovementData& movement);

/// The seconds that the player has for the path.
[[nodiscard]] float SwipeDuration(const MovementData& movement);

/// The second at which each grade of a swipe runs out.
struct SwipeDeadlines {
    float perfect;
    float excelent;
    float good;

    [[nodiscard]] BallHitRange GradeAt(float time) const;
};

ND_ENUM(SwipeProgress, Unfinished, Complete, Strayed);

[[nodiscard]] SwipeProgress CompareSwipe(const std::vector<int>& passed, const std::vector<int>& path);

} // namespace QovGameLogic
