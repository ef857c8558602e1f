/*
 * Plans a throw by fixing its peak first, then deriving the rise and fall times and the velocity
 * from it.
 */
#include "game/match/rules/ball_flight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "protocol/match_timing.h"

namespace QovGameLogic {

// The service times the shortest match by the same fall.
static_assert(Gravity == -protocol::MatchGravity);

BallFlight PlanFlight(Vec3 start, Vec3 target, float height, float rangeOffset, float gravity) {
    constexpr float Lead = protocol::ThrowLeadSeconds;
    const Vec3 ground{target.x - start.x, 0, target.z - start.z};
    const float distance = glm::length(ground);
    const float range = distance + rangeOffset;
    const float apex = std::max(std::max(start.y, target.y) + height, range * 0.5f);

    BallFlight flight;
    // Free fall over a height h takes the root of 2h/g. With gravity -10 and a peak 5 above the
    // start, the rise takes 1 second and the upward speed is 10.
    flight.timeToMax = std::sqrt(-2 * (apex - start.y) / gravity);
    flight.fallingTime = std::sqrt(-2 * (apex - target.y) / gravity);
    flight.totalFlightTime = flight.timeToMax + flight.fallingTime - Lead;
    // Throws straight up have no ground direction to divide by, so they keep a horizontal velocity
    // of 0.
    if (distance > 0 && flight.totalFlightTime > 0)
        flight.velocity = ground / distance * range / flight.totalFlightTime;
    flight.velocity.y = -gravity * flight.timeToMax;
    return flight;
}

} // namespace QovGameLogic
