#pragma once

#include "game/prelude.h"

#include "base/enum.h"
#include "game/tricks/data/movement_types.h"

// The numbers of these enumerations are stored in challenge records: never renumber them. The movements' own
// enumerations, which the match uses throughout, come with them.

namespace QovGameLogic {

/// What the match controller is doing this frame.
ND_ENUM(GameState, WaitingForPlayer, WaitingForAnimation, PreGame, Game, Transition, PlayerError, Finished, NoEvent,
        WaitingForErrorAnimation);

/// What kind of match is played.
ND_ENUM(GameMode, SeeingChallengeResult, ShowingChallenge, Challenge, Training, Testing, ChallengeReceived, Champion,
        Tutorial, Spectacle, Tournament);

/// The verdict of the touch input on the current movement.
ND_ENUM(InputState, NoInput, ValidInput, InvalidInput);

/// Why a movement failed; the lessons have an explanation for each.
ND_ENUM(ErrorType, EarlyTap, LateTap, WrongSide, NoTap, StallRelease, SwipeRelease, StallRange, SwipePath, SwipeTime);

/// Which controller the match scene creates.
ND_ENUM(GameControllerTypes, CommonGame, OnBoardingTutorial, Tournament, StallTutorial, SwipeTutorial, ShowOff);

/// The bonus games that a full combo bar earns.
ND_ENUM(MiniGames, Technique, Speed, Skill);

} // namespace QovGameLogic
