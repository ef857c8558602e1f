#pragma once

#include "game/prelude.h"

#include "protocol/actor_list.h"

namespace QovGameLogic {

using protocol::ActorList;

/// A star on the pitch.
struct Actor {
    ActorList type = ActorList::Default;
    /// The root of the figure.
    Ref<Node> body;
    /// The points that the ball is aimed at, each named after its movement.
    std::vector<Ref<Node>> bodyParts;
    bool operator==(const Actor&) const = default;
};

} // namespace QovGameLogic
