#pragma once

#include <cstdint>

/// How long a match lasts at the least, by the rules that the game throws its ball by. The service holds the results
/// that it cannot see to this pace, so that no result comes sooner after the last than a real match could end.
namespace nd::protocol {

/// The match's gravity, in metres a second squared downwards.
inline constexpr float MatchGravity = 9.81f;
/// The unit of a throw's height, in metres.
inline constexpr float BallSize = 0.25f;
/// The earliest that a hit counts, in seconds before the ball arrives: the top of the Good window.
inline constexpr float EarliestHitSeconds = 0.34f;
/// A throw is timed this much shorter than its rise and fall, so that the limb starts its swing as the ball comes in.
inline constexpr float ThrowLeadSeconds = 0.02f;
/// The height, in ball sizes, of every kick that is not toward a movement: the last of a match is one.
inline constexpr int LooseKickHeight = 5;

/// Every movement starts with a throw to the limb that plays it, which peaks at least this many ball sizes above the
/// higher end, and so rises and falls that far at least.
[[nodiscard]] constexpr float ThrowHeight(int heightInfluence) {
    return BallSize * static_cast<float>(heightInfluence < 1 ? 1 : heightInfluence);
}

/// The least time from one movement's start to the next's: the throw's rise and fall, less its lead and the earliest
/// hit. A stall's further steps and a swipe's path take longer still, which this leaves out.
[[nodiscard]] int ShortestMovementMilliseconds(int heightInfluence);

/// The least time that a match's last kick takes to come down, which it does before the match is over. Nothing hits
/// it, so it falls all the way.
[[nodiscard]] int ShortestFinishMilliseconds();

} // namespace nd::protocol
