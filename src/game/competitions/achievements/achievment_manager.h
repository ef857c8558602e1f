#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the achievements. These are only the ones that a match unlocks.
class AchievmentManager {
public:
    ND_MEMBER_ENUM(Achievments, TwoLegs = 1, HeadTutorial, Perfect, Excelent3Times, Perfect3Times, Perfect5Times,
                   AllPerfects, Miss1, Miss3, MissEverything, WinOnFace, Win10OnFace, Win50OnFace, Win10Quick,
                   Win50Quick, WinQovStar = 21, LevelUp, Level5, Level10, Unlock10QovStars = 28, Win3Quick = 29);

    static AchievmentManager* Instance() { return nullptr; }
    void UnlockAchievment(Achievments, double /*progress*/) {}
};

} // namespace QovGameLogic
