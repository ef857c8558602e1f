#pragma once

#include "game/prelude.h"

// The catalogue stores these as numbers: never renumber them.

namespace QovGameLogic {

/// How a lesson sets the game up: with a match, on the main menu, or (the last two) not at all.
ND_ENUM(TutorialMode, Gameplay, General, Challenge, ErrorDisplay, Other);

ND_ENUM(TutorialType, Juggle, Stall, Swipe);

/// Which view shows a line: a small strip, the speaker over a dimmed screen, or the words alone over it.
ND_ENUM(TutorialModalType, Normal, Interstitial, InterstitialWithoutActor);

ND_ENUM(TutorialResult, Success, Failure, NoResult);

} // namespace QovGameLogic
