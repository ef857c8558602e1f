#include "game/match/rules/scoring.h"

#include <algorithm>

namespace QovGameLogic {
namespace {

template <class T>
const T& AtOrLast(const std::vector<T>& values, int index) {
    return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}

} // namespace

int MultiplierFor(BallHitRange grade, int streak, const Multipliers& multipliers) {
    switch (grade) {
        case BallHitRange::Perfect: return multipliers.ForPerfect(streak);
        case BallHitRange::Excelent: return multipliers.excelentMultiplier;
        case BallHitRange::Good: return multipliers.goodMultiplier;
        default: return 1;
    }
}

int StreakAfter(BallHitRange grade, MovementType type, int streak) {
    if (grade == BallHitRange::Perfect) return streak + 1;
    return IsSuccess(grade) && type == MovementType::Stall ? streak : 0;
}

int PointsAtLevel(const MovementData& movement, int cardLevel) {
    return movement.rewardPointList.empty() ? 0 : AtOrLast(movement.rewardPointList, cardLevel).points;
}

int CountMovements(const TrickList& tricks) {
    int count = 0;
    for (const TrickPtr& trick : tricks) count += static_cast<int>(trick->movementList.size());
    return count;
}

bool IsPlayable(const TrickList& tricks) {
    const auto hasMovements = [](const TrickPtr& trick) { return trick && !trick->movementList.empty(); };
    return !tricks.empty() && std::all_of(tricks.begin(), tricks.end(), hasMovements);
}

int ScoreRecordedRun(const TrickList& tricks, const std::vector<int>& mementos, int cardLevel,
                     const Multipliers& multipliers) {
    int total = 0;
    int streak = 0;
    int position = 0;
    for (const TrickPtr& trick : tricks) {
        for (const MovementPtr& movement : trick->movementList) {
            const auto grade =
                mementos.empty() ? BallHitRange::NoInput : static_cast<BallHitRange>(AtOrLast(mementos, position++));
            total += PointsAtLevel(*movement, cardLevel) * MultiplierFor(grade, streak, multipliers);
            streak = StreakAfter(grade, movement->type, streak);
        }
    }
    return total;
}

std::vector<int> SpreadScore(const std::vector<int>& mementos, int totalScore) {
    std::vector<int> steps(mementos.size(), 0);
    const int hits =
        static_cast<int>(std::count_if(mementos.begin(), mementos.end(), [](int m) { return IsSuccess(m); }));
    if (hits == 0) return steps;
    int hitsSeen = 0;
    for (size_t i = 0; i < mementos.size(); ++i) {
        if (!IsSuccess(mementos[i])) continue;
        steps[i] = totalScore / hits + (++hitsSeen == hits ? totalScore % hits : 0);
    }
    return steps;
}

} // namespace QovGameLogic
