#pragma once

#include "protocol/challenge_actor.h"

#include <vector>

namespace nd::protocol {

/// One side of a challenge: a player and that player's run.
struct PlayerChallenge {
    std::string name;
    std::string backendId;
    int level = 0;
    /// A web address, or a path under the packaged data.
    std::string avatar;
    ChallengeActor actor;
    /// The card level of each trick; may be empty.
    std::vector<int> tricklevel;
    /// One grade for each movement, in play order.
    std::vector<int> mementos;
    int score = 0;
    float reputation = 0;
    /// The star to beat in a level-up challenge; otherwise empty.
    std::string charaterPrefab;
    ND_FIELDS(name, backendId, level, avatar, actor, tricklevel, mementos, score, reputation, charaterPrefab)
    bool operator==(const PlayerChallenge&) const = default;
};

} // namespace nd::protocol
