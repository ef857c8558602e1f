#pragma once

#include "game/prelude.h"

#include "game/characters/animation/actor.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

// PENDING: the champions map. This is only what a match reads of it.

struct ChampionStage {
    ActorList Actor = ActorList::Default;

    [[nodiscard]] std::string ActorToLoad() const { return EnumName(Actor); }
};

struct ChampionTrick {
    int Id = 0;
    std::vector<int> TrickID;
    int maxPoints = 0;
    int perMovementPoints = 0;
    int oneStarPoints = 0, twoStarPoints = 0, threeStarPoints = 0;
    float oneStarPercentage = 0, twoStarPercentage = 0, threeStarPercentage = 0;
    void SavePlayerResult(int /*score*/) {}
    void SavePlayerResultNoMiss(bool /*noMiss*/) {}
};

class ChampionManager {
public:
    static inline std::shared_ptr<QovGameLogic::ChampionStage> ChampionStage;
    static inline std::shared_ptr<QovGameLogic::ChampionTrick> ChampionTrick;

    static bool IsATutorialFromChampion() { return false; }
    static void StartChapionChallenge() {}
    static void PlayerWin(int /*score*/) {}
    static TrickList GetTricks() {
        TrickList tricks = TrickData::LoadOnDemandTrickList(ChampionTrick->TrickID);
        for (const TrickPtr& trick : tricks) trick->actor = ChampionStage->Actor;
        return tricks;
    }
};

} // namespace QovGameLogic
