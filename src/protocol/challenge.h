#pragma once

#include "protocol/oid_model.h"
#include "protocol/player_challenge.h"

#include <optional>

namespace nd::protocol {

/// A recorded run that another player plays against, as the service stores it, lists it in "GetUnreadChallenges"
/// and the bot files hold it.
struct Challenge {
    /// The values of `status`.
    static constexpr int Open = 0;
    static constexpr int OpenToFriend = 1;
    static constexpr int Draw = 7;
    static constexpr int ChallengerWon = 8;
    static constexpr int ChallengedWon = 9;

    OIdModel _id;
    std::string ObjectID;
    PlayerChallenge challenger;
    /// Before an answer it is unset, or holds no more than the friend's id.
    std::optional<PlayerChallenge> challenged;
    /// Trick ids, in play order.
    std::vector<int> tricklist;
    /// A location's id.
    std::string arena;
    /// The challenger has seen the result.
    bool read = false;
    int cloneCount = 0;
    int status = Open;
    /// Sent to a named friend.
    bool isFriend = false;

    void Fields(auto& field) {
        VisitFields(field, "_id, ObjectID, challenger, challenged, tricklist, arena, read, cloneCount, status, friend",
                    _id, ObjectID, challenger, challenged, tricklist, arena, read, cloneCount, status, isFriend);
    }
    bool operator==(const Challenge&) const = default;
};

} // namespace nd::protocol
