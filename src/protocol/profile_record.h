#pragma once

#include "protocol/progress.h"

namespace nd::protocol {

/// The user data "profile", which only the service writes. Time stamps are milliseconds since 1970.
struct ProfileRecord : Progress {
    int practiceLevel = 1;
    /// When the current game day ends.
    std::int64_t dailyTimestamp = 0;
    /// When the current run of login rewards began.
    std::int64_t loginRewardTimeStamp = 0;
    int loginRewardDayCount = 0;
    /// Empty means the default look.
    std::string cosmeticProfile;
    /// Empty means the default location.
    std::string profileSceneId;
    /// The first list is the deck's trick ids, in order.
    std::vector<std::vector<int>> deck{{}};
    /// Names of ActorList.
    std::string selectedActor = "Default";
    std::string randomizedActor = "Default";
    int randomizedCount = 1;
    ND_FIELDS_AFTER(Progress, practiceLevel, dailyTimestamp, loginRewardTimeStamp, loginRewardDayCount, cosmeticProfile,
                    profileSceneId, deck, selectedActor, randomizedActor, randomizedCount)
};

} // namespace nd::protocol
