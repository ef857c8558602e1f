#pragma once
#include "game/prelude.h"

/// The lessons that the trick screens ask for or test, as players' saved lists spell them.
namespace QovGameLogic::UpgradeLessons {

/// The screen itself teaches these three, with its pointing hand, and only records them.
inline constexpr const char* PickACard[] = {"Upgrade Tutorial 1", "Upgrade Tutorial 2", "Upgrade Tutorial 2.1"};
inline constexpr const char* FreeUpgrade = "Upgrade Tutorial 3";
inline constexpr const char* PressUpgrade = "Upgrade Tutorial 4";
inline constexpr const char* WellDone = "Upgrade Tutorial 5";

inline constexpr const char* FirstPanel = "TutorialRivalRematch3";
/// Until it is played, the play button starts a practice run.
inline constexpr const char* FirstChallenge = "Tutorial RivalRematch";

} // namespace QovGameLogic::UpgradeLessons
