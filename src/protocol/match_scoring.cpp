/*
 * Turns grades into points by walking a match's movements with a running Perfect streak. Both
 * totals price a hit with MultiplierFor before StreakAfter moves the streak, so a Perfect is paid
 * by the Perfects before it, not counting itself.
 */
#include "protocol/match_scoring.h"

#include <algorithm>

namespace nd::protocol {

std::size_t PointsIndex(std::size_t entries, int cardLevel) {
    if (entries == 0) return 0;
    // The level is raised to 0 before the cast, since a negative one would wrap to a huge index.
    // Of 5 entries, level 7 takes index 4 and level -1 index 0.
    return std::min(static_cast<std::size_t>(std::max(cardLevel, 0)), entries - 1);
}

int MultiplierFor(MovementGrade grade, int streak, const Multipliers& multipliers) {
    switch (grade) {
        case MovementGrade::Perfect: return multipliers.ForPerfect(streak);
        case MovementGrade::Excelent: return multipliers.excelentMultiplier;
        case MovementGrade::Good: return multipliers.goodMultiplier;
        default: return 1;
    }
}

int StreakAfter(MovementGrade grade, bool isStall, int streak) {
    if (grade == MovementGrade::Perfect) return streak + 1;
    return IsSuccess(grade) && isStall ? streak : 0;
}

int HighestScore(std::span<const MovementWorth> movements, const Multipliers& multipliers) {
    std::int64_t total = 0;
    int streak = 0;
    for (const MovementWorth& movement : movements) {
        for (int hit = 0; hit < movement.hits; ++hit) {
            // With the default multipliers, ten hits of 10 points give nine times 30 and then 40,
            // so 310.
            total += std::int64_t{movement.points} * MultiplierFor(MovementGrade::Perfect, streak, multipliers);
            streak = StreakAfter(MovementGrade::Perfect, movement.isStall, streak);
        }
    }
    // Summed in 64 bits, so that a large total is capped here and does not overflow.
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

int ScoreRecordedRun(std::span<const MovementWorth> movements, std::span<const int> grades,
                     const Multipliers& multipliers) {
    std::int64_t total = 0;
    int streak = 0;
    std::size_t position = 0;
    for (const MovementWorth& movement : movements) {
        // Grades {1, 2} over three movements read as Perfect, Excelent, Excelent. An empty list is
        // handled first, as size() - 1 would wrap.
        const auto grade = grades.empty() ? MovementGrade::NoInput
                                          : static_cast<MovementGrade>(grades[std::min(position++, grades.size() - 1)]);
        total += std::int64_t{movement.points} * MultiplierFor(grade, streak, multipliers);
        streak = StreakAfter(grade, movement.isStall, streak);
    }
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

} // namespace nd::protocol
