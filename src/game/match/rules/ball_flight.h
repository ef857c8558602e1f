#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A ballistic arc from one point to another. Times are in seconds.
struct BallFlight {
    Vec3 velocity{0};
    float timeToMax = 0;
    float fallingTime = 0;
    /// A moment shorter than rise plus fall, so that the limb starts its swing as the ball comes in.
    float totalFlightTime = 0;
};

/// The arc peaks `height` above the higher end, or higher on a long, flat throw. `gravity` is negative.
[[nodiscard]] BallFlight PlanFlight(Vec3 start, Vec3 target, float height, float rangeOffset, float gravity);

} // namespace QovGameLogic
