#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/match/match_types.h"
#include "game/tricks/data/trick_data.h"
#include "protocol/match_scoring.h"

namespace QovGameLogic {

using protocol::Multipliers;

[[nodiscard]] int MultiplierFor(BallHitRange grade, int streak, const Multipliers& multipliers);

/// The Perfect streak once a movement has this grade. A stall forgives a lesser hit.
[[nodiscard]] int StreakAfter(BallHitRange grade, MovementType type, int streak);

/// The movement's points for a card of this level; levels beyond its table get the last entry.
[[nodiscard]] int PointsAtLevel(const MovementData& movement, int cardLevel);

[[nodiscard]] int CountMovements(const TrickList& tricks);

/// There is a trick, and every trick has a movement.
[[nodiscard]] bool IsPlayable(const TrickList& tricks);

/// What a recorded run is worth with every card at one level. Unlike a live run, it counts a stall once and gives a
/// failed movement its base points.
[[nodiscard]] int ScoreRecordedRun(const TrickList& tricks, const std::vector<int>& mementos, int cardLevel,
                                   const Multipliers& multipliers);

/// Shares a run's total evenly among its successful movements; the last of them takes the remainder.
[[nodiscard]] std::vector<int> SpreadScore(const std::vector<int>& mementos, int totalScore);

} // namespace QovGameLogic
