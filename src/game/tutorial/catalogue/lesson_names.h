#pragma once

/// The lessons that the tutorial code itself knows by name. Players' saved lists hold these spellings, slips and all.
namespace QovGameLogic::Lessons {

inline constexpr const char* OneSideJuggle = "Tutorial One Side Juggle";
inline constexpr const char* TwoSideJuggle = "Tutorial Two Side Juggle";
inline constexpr const char* HeadJuggle = "Tutorial Head  Juggle";
inline constexpr const char* PerfectJuggle = "Tutorial Perfect Jungle";
inline constexpr const char* AfterAnimation = "Tutorial After Animation";
inline constexpr const char* RivalChallenge = "Tutorial RivalChallenge";
inline constexpr const char* LevelUpDue = "TutorialLevelUp";
inline constexpr const char* LevelUpWon = "TutorialLevelUp1";
inline constexpr const char* Stall = "Tutorial Stall";
inline constexpr const char* Swipe = "Tutorial Swipe";

} // namespace QovGameLogic::Lessons
