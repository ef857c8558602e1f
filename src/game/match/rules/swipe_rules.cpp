#include "game/match/rules/swipe_rules.h"

#include <algorithm>

namespace QovGameLogic {
namespace {

float Segments(const MovementData& movement) {
    return static_cast<float>(movement.swipeDirection.size()) - 1;
}

} // namespace

float SwipeHintDuration(const MovementData& movement) {
    return movement.hintTime / 100 * Segments(movement);
}

float SwipeDuration(const MovementData& movement) {
    return movement.movementDuration / 6 * Segments(movement) +
           0.5f * (movement.movementDuration + SwipeHintDuration(movement));
}

BallHitRange SwipeDeadlines::GradeAt(float time) const {
    if (time < perfect) return BallHitRange::Perfect;
    if (time < excelent) return BallHitRange::Excelent;
    return time <= good ? BallHitRange::Good : BallHitRange::OutOfRange;
}

SwipeProgress CompareSwipe(const std::vector<int>& passed, const std::vector<int>& path) {
    // One fast stroke may finish the path and overshoot within a frame; what lies past the end does not count.
    const auto [passedEnd, pathEnd] = std::mismatch(passed.begin(), passed.end(), path.begin(), path.end());
    if (pathEnd == path.end()) return SwipeProgress::Complete;
    return passedEnd == passed.end() ? SwipeProgress::Unfinished : SwipeProgress::Strayed;
}

} // namespace QovGameLogic
