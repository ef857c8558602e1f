#pragma once

#include "game/prelude.h"

#include "base/enum.h"

// Trick files and challenge records store these as numbers: never renumber them.

namespace QovGameLogic {

/// The grade of one movement. A recorded run ("mementos") is a list of these numbers.
ND_ENUM(BallHitRange, OutOfRange, Perfect, Excelent, Good, NoInput);

ND_ENUM(MovementType, Juggle, Stall, Swipe, None);

/// A side of the star's body. The star faces the player, so `Left` shows on the right of the screen.
ND_ENUM(MovementSide, Left, Right, Center);

[[nodiscard]] constexpr bool IsSuccess(BallHitRange grade) {
    return grade == BallHitRange::Perfect || grade == BallHitRange::Excelent || grade == BallHitRange::Good;
}

/// The same test for a grade as it is recorded.
[[nodiscard]] constexpr bool IsSuccess(int memento) {
    return IsSuccess(static_cast<BallHitRange>(memento));
}

} // namespace QovGameLogic
