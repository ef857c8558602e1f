#pragma once

#include <span>
#include <vector>

#include "protocol/multipliers.h"

/// How a match turns grades into points. The game scores its matches by these rules, and the service bounds the scores
/// that it is told by them.
namespace nd::protocol {

/// The grade of one movement; a recorded run is a list of these numbers.
enum class MovementGrade { OutOfRange = 0, Perfect, Excelent, Good, NoInput };

[[nodiscard]] constexpr bool IsSuccess(MovementGrade grade) {
    return grade == MovementGrade::Perfect || grade == MovementGrade::Excelent || grade == MovementGrade::Good;
}

/// The entry of a list by card level, from 0, that a card of this level scores; levels beyond it take the last.
[[nodiscard]] std::size_t PointsIndex(std::size_t entries, int cardLevel);

/// How many times its points one hit is worth. A failed hit keeps its points once: a recorded run scores it so.
[[nodiscard]] int MultiplierFor(MovementGrade grade, int streak, const Multipliers& multipliers);

/// The Perfect streak once a hit has this grade. A stall forgives a lesser hit.
[[nodiscard]] int StreakAfter(MovementGrade grade, bool isStall, int streak);

/// What one movement of a match is worth to the player who plays it.
struct MovementWorth {
    int points = 0;
    /// A stall scores once for each of its steps, and keeps the Perfect streak through a lesser grade.
    int hits = 1;
    bool isStall = false;
};

/// The most that these movements can score, one after the other: every hit Perfect, each on the longest streak.
[[nodiscard]] int HighestScore(std::span<const MovementWorth> movements, const Multipliers& multipliers);

/// What a recorded run is worth: one grade a movement, in order, the last repeated for any movement beyond them. Unlike
/// a live run, it counts a stall once and gives a failed movement its points once.
[[nodiscard]] int ScoreRecordedRun(std::span<const MovementWorth> movements, std::span<const int> grades,
                                   const Multipliers& multipliers);

/// A summoned star's mini-game takes the place of one hit's points, once in a match. It plays for ten seconds and
/// scores at most two points an input, and an input counts at most once a frame, which lasts at least 16.4 ms.
constexpr int HighestMiniGameScore = 10'000 * 10 / 164 * 2;

} // namespace nd::protocol
