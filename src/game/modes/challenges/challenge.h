#pragma once

#include "game/prelude.h"

#include <optional>
#include <string>
#include <vector>

#include "protocol/oid_model.h"

namespace QovGameLogic {

struct ChallengeActor {
    /// The look string.
    std::string customization;
    ND_FIELDS(customization)
};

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
};

/// A recorded run that another player plays against, as the service stores it and the bot files hold it.
struct Challenge {
    /// The values of `status`.
    static constexpr int Open = 0;
    static constexpr int OpenToFriend = 1;
    static constexpr int Draw = 7;
    static constexpr int ChallengerWon = 8;
    static constexpr int ChallengedWon = 9;

    protocol::OIdModel _id;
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
};

} // namespace QovGameLogic
