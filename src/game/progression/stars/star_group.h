#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"

namespace QovGameLogic {

/// Stars of a like standing, in the order in which the roster shows them.
struct StarGroup {
    std::vector<ActorList> Actors;

    /// The groups of content/stars/groups.json, in its order.
    [[nodiscard]] static std::vector<StarGroup> LoadAll();
};

/// The stars that may be drawn as challengers in one band of player levels.
struct RandomizeStarsGroup {
    /// For the reader only: a band serves every level that no lower band does.
    int MinLevel = 0;
    int MaxLevel = 0;
    std::vector<StarGroup> StarGroups;
    ActorList m_lastRandomize = ActorList::Default;

    /// The bands of content/stars/groups.json. They last for the whole run, and so does their last draw.
    [[nodiscard]] static const std::vector<std::shared_ptr<RandomizeStarsGroup>>& Packaged();

    [[nodiscard]] std::vector<ActorList> GetAllActors() const;
    /// Never the previous draw nor the star on show, which a new run does not remember as drawn; `Default` when no
    /// other star is left.
    ActorList GetRandomizeActor(ActorList onShow = ActorList::Default);
};

} // namespace QovGameLogic
