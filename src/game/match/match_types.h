#pragma once

#include "game/prelude.h"

#include "base/enum.h"

// The numbers of these enumerations are stored in trick files and challenge records: never renumber them.

namespace QovGameLogic {

/// What the match controller is doing this frame.
ND_ENUM(GameState, WaitingForPlayer, WaitingForAnimation, PreGame, Game, Transition, PlayerError, Finished, NoEvent,
        WaitingForErrorAnimation);

/// What kind of match is played.
ND_ENUM(GameMode, SeeingChallengeResult, ShowingChallenge, Challenge, Training, Testing, ChallengeReceived, Champion,
        Tutorial, Spectacle, Tournament);

/// The grade of one movement. A recorded run ("mementos") is a list of these numbers.
ND_ENUM(BallHitRange, OutOfRange, Perfect, Excelent, Good, NoInput);

/// The verdict of the touch input on the current movement.
ND_ENUM(InputState, NoInput, ValidInput, InvalidInput);

/// Why a movement failed; the lessons have an explanation for each.
ND_ENUM(ErrorType, EarlyTap, LateTap, WrongSide, NoTap, StallRelease, SwipeRelease, StallRange, SwipePath, SwipeTime);

ND_ENUM(MovementType, Juggle, Stall, Swipe, None);

/// A side of the star's body. The star faces the player, so `Left` shows on the right of the screen.
ND_ENUM(MovementSide, Left, Right, Center);

/// Which controller the match scene creates.
ND_ENUM(GameControllerTypes, CommonGame, OnBoardingTutorial, Tournament, StallTutorial, SwipeTutorial, ShowOff);

/// The bonus games that a full combo bar earns.
ND_ENUM(MiniGames, Technique, Speed, Skill);

[[nodiscard]] constexpr bool IsSuccess(BallHitRange grade) {
    return grade == BallHitRange::Perfect || grade == BallHitRange::Excelent || grade == BallHitRange::Good;
}

/// The same test for a grade as it is recorded.
[[nodiscard]] constexpr bool IsSuccess(int memento) {
    return IsSuccess(static_cast<BallHitRange>(memento));
}

} // namespace QovGameLogic
