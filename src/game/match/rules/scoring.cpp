/*
 * Adapts the match's own types to the shared scoring rules in protocol, and adds helpers that
 * count, check and spread a run's result. Grades cross over by number, and tricks are flattened
 * into one list of movements.
 */
#include "game/match/rules/scoring.h"

#include <algorithm>

namespace QovGameLogic {
namespace {

// The cast below relies on both enumerations using the same numbers; this checks that for NoInput.
static_assert(static_cast<int>(BallHitRange::NoInput) == static_cast<int>(protocol::MovementGrade::NoInput));

protocol::MovementGrade Shared(BallHitRange grade) {
    return static_cast<protocol::MovementGrade>(grade);
}

} // namespace

int MultiplierFor(BallHitRange grade, int streak, const Multipliers& multipliers) {
    return protocol::MultiplierFor(Shared(grade), streak, multipliers);
}

int StreakAfter(BallHitRange grade, MovementType type, int streak) {
    return protocol::StreakAfter(Shared(grade), type == MovementType::Stall, streak);
}

int PointsAtLevel(const MovementData& movement, int cardLevel) {
    const auto& points = movement.rewardPointList;
    return points.empty() ? 0 : points[protocol::PointsIndex(points.size(), cardLevel)].points;
}

int CountMovements(const TrickList& tricks) {
    int count = 0;
    // Dereferences each trick, so a list that may hold null has to pass IsPlayable first.
    for (const TrickPtr& trick : tricks) count += static_cast<int>(trick->movementList.size());
    return count;
}

bool IsPlayable(const TrickList& tricks) {
    const auto hasMovements = [](const TrickPtr& trick) { return trick && !trick->movementList.empty(); };
    // all_of is true for an empty list, hence the separate test.
    return !tricks.empty() && std::all_of(tricks.begin(), tricks.end(), hasMovements);
}

int ScoreRecordedRun(const TrickList& tricks, const std::vector<int>& mementos, int cardLevel,
                     const Multipliers& multipliers) {
    // One entry per movement in play order, the order in which the grades were recorded, so that
    // both lists line up by index.
    std::vector<protocol::MovementWorth> movements;
    for (const TrickPtr& trick : tricks) {
        for (const MovementPtr& movement : trick->movementList) {
            movements.push_back(
                {.points = PointsAtLevel(*movement, cardLevel), .isStall = movement->type == MovementType::Stall});
        }
    }
    return protocol::ScoreRecordedRun(movements, mementos, multipliers);
}

std::vector<int> SpreadScore(const std::vector<int>& mementos, int totalScore) {
    std::vector<int> steps(mementos.size(), 0);
    const int hits =
        static_cast<int>(std::count_if(mementos.begin(), mementos.end(), [](int m) { return IsSuccess(m); }));
    // Without a hit there is nothing to share out, and the division below would be by zero.
    if (hits == 0) return steps;
    int hitsSeen = 0;
    for (size_t i = 0; i < mementos.size(); ++i) {
        if (!IsSuccess(mementos[i])) continue;
        // The last hit takes the remainder, so the steps add up to the total: 100 over three hits
        // gives 33, 33 and 34. Misses stay at 0.
        steps[i] = totalScore / hits + (++hitsSeen == hits ? totalScore % hits : 0);
    }
    return steps;
}

} // namespace QovGameLogic
