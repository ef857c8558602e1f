#include "protocol/match_timing.h"

#include <algorithm>
#include <cmath>

namespace nd::protocol {

int ShortestMovementMilliseconds(int heightInfluence) {
    // The ball climbs at least the throw's height to its apex and falls at least as far, under gravity alone.
    const float halfFlight = std::sqrt(2 * ThrowHeight(heightInfluence) / MatchGravity);
    const float seconds = std::max(2 * halfFlight - ThrowLeadSeconds - EarliestHitSeconds, 0.0f);
    return static_cast<int>(std::floor(seconds * 1000));
}

} // namespace nd::protocol
