#include "protocol/match_timing.h"

#include <algorithm>
#include <cmath>

namespace nd::protocol {

namespace {

/// The ball climbs at least the throw's height to its apex and falls at least as far, under gravity alone.
int ShortestThrowMilliseconds(int heightInfluence, float cutShort) {
    const float halfFlight = std::sqrt(2 * ThrowHeight(heightInfluence) / MatchGravity);
    const float seconds = std::max(2 * halfFlight - ThrowLeadSeconds - cutShort, 0.0f);
    return static_cast<int>(std::floor(seconds * 1000));
}

} // namespace

int ShortestMovementMilliseconds(int heightInfluence) {
    return ShortestThrowMilliseconds(heightInfluence, EarliestHitSeconds);
}

int ShortestFinishMilliseconds() {
    return ShortestThrowMilliseconds(LooseKickHeight, 0);
}

} // namespace nd::protocol
