#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/data/actor_list.h"

namespace QovGameLogic {

/// The order of the star roster: its opening star, the stars whose cards the player owns, then the rest by group.
class CardSorter {
public:
    /// Each group lists its stars in order.
    explicit CardSorter(const std::vector<std::vector<ActorList>>& starGroups);

    /// -1 when `x` comes first, 1 when `y` does. Stars outside the order come last and are equal among themselves.
    [[nodiscard]] int Compare(ActorList x, ActorList y) const;

    bool operator()(ActorList x, ActorList y) const { return Compare(x, y) < 0; }

private:
    void Append(ActorList star);

    std::vector<ActorList> actorsOrderByGroupsList;
};

} // namespace QovGameLogic
