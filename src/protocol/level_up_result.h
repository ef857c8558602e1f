#pragma once

#include "base/record.h"
#include "protocol/catalog.h"
#include "protocol/progress.h"
#include "protocol/rewards.h"

namespace nd::protocol {

struct PlayerLevelUpActorResult {
    /// The id of the star's trick.
    int ActorId = 0;
    bool LevelUp = false;
    int ActorNewLevel = 0;
    ND_FIELDS(ActorId, LevelUp, ActorNewLevel)
};

/// The reply of "PlayerLevelUp", with the balances that the level's bag raised.
struct PlayerLevelUpResult : Balances {
    RewardBagPrize BagResult;
    PlayerLevelUpActorResult ActorResult;
    /// The new level with its bar empty. Not shown when the reply comes, as a protocol::Standing's would be, but when
    /// the level-up's window raises the level, whose labels count from the level before.
    protocol::Progress Progress;
    ND_FIELDS_AFTER(Balances, BagResult, ActorResult, Progress)
};

} // namespace nd::protocol
