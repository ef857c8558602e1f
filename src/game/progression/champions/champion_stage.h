#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"
#include "game/progression/champions/champion_save.h"
#include "game/progression/champions/champion_trick.h"

namespace QovGameLogic {

/// A few challenges that are played as one star, in one location.
struct ChampionStage {
    std::string name;
    ActorList Actor = ActorList::Default;
    /// Another model and portrait for the star; empty for the usual ones.
    std::string ActorSkin;
    /// The player's total of stars that opens it.
    int Stars = 0;
    std::vector<ChampionTrickPtr> Tricks;
    std::string location;

    [[nodiscard]] std::string ActorToLoad() const { return ActorSkin.empty() ? EnumName(Actor) : ActorSkin; }
    [[nodiscard]] SpritePtr ActorSprite() const;
    /// From head to foot.
    [[nodiscard]] SpritePtr FigureSprite() const;
    [[nodiscard]] SceneLocationItem& Location() const { return SceneLocationItem::LoadOrDefault(location); }

    /// -1 for a challenge of another stage.
    [[nodiscard]] int GetTrickIndex(const ChampionTrickPtr& trick) const;
    /// Whether no challenge of this stage follows that one.
    [[nodiscard]] bool isTheLastStage(const ChampionTrickPtr& trick) const;
    [[nodiscard]] ChampionTrickPtr GetNextTrick(const ChampionTrickPtr& trick) const;

    [[nodiscard]] int StarsEarned(const ChampionSaves& saves) const;
    [[nodiscard]] int StarsToEarn() const { return ChampionTrick::MostStars * static_cast<int>(Tricks.size()); }
};

using ChampionStagePtr = std::shared_ptr<ChampionStage>;
using ChampionStages = std::vector<ChampionStagePtr>;

} // namespace QovGameLogic
