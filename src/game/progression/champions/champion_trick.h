#pragma once

#include "game/prelude.h"

#include "game/characters/locations/scene_location_item.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

namespace Enums {
ND_ENUM(Tutorials, None, Swipe, Stall);
}

ND_ENUM(DifficultyLevel, EASY, MEDIUM, HARD, CUSTOM);

/// One challenge of the champions map: a short match whose score earns up to three stars.
struct ChampionTrick {
    static constexpr int MostStars = 3;

    DifficultyLevel difficultyLevel = DifficultyLevel::EASY;
    /// Also its place among all challenges, from 1.
    int Id = 0;
    std::vector<int> TrickID;
    std::string location;
    /// What a run of Perfects is worth.
    int maxPoints = 0;
    /// Times the multiplier of each hit.
    int perMovementPoints = 0;
    int oneStarPoints = 0, twoStarPoints = 0, threeStarPoints = 0;
    /// The lesson that comes first, for a player who has not had it.
    Enums::Tutorials TutorialToCall = Enums::Tutorials::None;
    /// Where the match's bar draws the stars, from 0 to 1.
    float oneStarPercentage = 0, twoStarPercentage = 0, threeStarPercentage = 0;
    ND_FIELDS(difficultyLevel, Id, TrickID, location, maxPoints, perMovementPoints, oneStarPoints, twoStarPoints,
              threeStarPoints, TutorialToCall, oneStarPercentage, twoStarPercentage, threeStarPercentage)

    [[nodiscard]] SceneLocationItem& Location() const { return SceneLocationItem::LoadOrDefault(location); }
    [[nodiscard]] TrickList GetTrickData() const { return TrickData::LoadOnDemandTrickList(TrickID); }
    [[nodiscard]] int GetStars(int points) const;

    /// The score of the last attempt.
    void SavePlayerResult(int score) const;
    [[nodiscard]] int LoadPlayerResult() const;
    /// One attempt without a miss counts for good.
    void SavePlayerResultNoMiss(bool noMiss) const;
    [[nodiscard]] int LoadPlayerResultNoMiss() const;
};

using ChampionTrickPtr = std::shared_ptr<ChampionTrick>;

} // namespace QovGameLogic
