#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct AchievmentList;

/// Turns the game's milestones into reports to the games service, which alone remembers them.
class AchievmentManager : public Component {
public:
    ND_MEMBER_ENUM(Achievments, None, TwoLegs, HeadTutorial, Perfect, Excelent3Times, Perfect3Times, Perfect5Times,
                   AllPerfects, Miss1, Miss3, MissEverything, WinOnFace, Win10OnFace, Win50OnFace, Win10Quick,
                   Win50Quick, WinTournament, Win2Tournament, Win3Tournament, Win4Tournament, Win5Tournament,
                   WinQovStar, LevelUp, Level5, Level10, UnlockChampionMode, Win10OnChampion, Win100OnChampion,
                   Unlock10QovStars, Win3Quick, CreditScene);

    /// Null before the game has booted.
    static AchievmentManager* Instance() { return m_instance; }

    /// A progressive achievement advances by one step, and any other is complete. `progress` makes no difference.
    void UnlockAchievment(Achievments currentAchievment, double progress = 0);

    void Wake() override;

private:
    static inline Ref<AchievmentManager> m_instance;
    static inline const StartState m_instanceAtStart{m_instance};

    /// Null when no list serves this platform.
    std::shared_ptr<const AchievmentList> m_currentList;
};

} // namespace QovGameLogic
