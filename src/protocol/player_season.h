#pragma once

#include "base/record.h"
#include "protocol/rewards.h"

namespace nd::protocol {

struct PlayerSeasonReward {
    int Id = 0;
    bool IsRewarded = false;
    RewardsTypes Reward = RewardsTypes::Card;
    ND_FIELDS(Id, IsRewarded, Reward)
};

/// A player's standing in one season. "GetPlayerSeason" answers a list of these.
struct PlayerSeason {
    std::string SeasonId;
    int Points = 0;
    std::vector<PlayerSeasonReward> Prizes;
    ND_FIELDS(SeasonId, Points, Prizes)
};

} // namespace nd::protocol
