#pragma once

#include "base/record.h"

namespace nd::protocol {

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    ND_FIELDS(StatisticName, Value)
};

struct StatisticsRequest {
    std::vector<StatisticValue> statistics;
    ND_FIELDS(statistics)
};

/// What anyone may know of a player.
struct PublicProfile {
    std::string DisplayName;
    std::string AvatarUrl;
    /// Holds "Level".
    std::vector<StatisticValue> Statistics;
    /// The player's look string, from which a portrait can be drawn when there is no avatar.
    std::string Look;
    ND_FIELDS(DisplayName, AvatarUrl, Statistics, Look)
};

struct LeaderboardRequest {
    std::string statistic;
    int start = 0;
    int count = 40;
    ND_FIELDS(statistic, start, count)
};

struct LeaderboardEntry {
    std::string BackendId;
    std::string DisplayName;
    /// From 0.
    int Position = 0;
    int StatValue = 0;
    PublicProfile Profile;
    ND_FIELDS(BackendId, DisplayName, Position, StatValue, Profile)
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
    ND_FIELDS(Leaderboard)
};

struct FriendInfo {
    std::string FriendBackendId;
    std::string TitleDisplayName;
    PublicProfile Profile;
    ND_FIELDS(FriendBackendId, TitleDisplayName, Profile)
};

struct FriendsResult {
    std::vector<FriendInfo> Friends;
    ND_FIELDS(Friends)
};

} // namespace nd::protocol
