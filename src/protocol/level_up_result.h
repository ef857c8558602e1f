#pragma once

#include "base/record.h"
#include "protocol/rewards.h"

namespace nd::protocol {

struct PlayerLevelUpActorResult {
    /// The id of the star's trick.
    int ActorId = 0;
    bool LevelUp = false;
    int ActorNewLevel = 0;
    ND_FIELDS(ActorId, LevelUp, ActorNewLevel)
};

/// The reply of "PlayerLevelUp".
struct PlayerLevelUpResult {
    RewardBagPrize BagResult;
    PlayerLevelUpActorResult ActorResult;
    ND_FIELDS(BagResult, ActorResult)
};

} // namespace nd::protocol
