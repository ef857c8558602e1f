#pragma once

#include "base/record.h"
#include "protocol/oid_model.h"

#include <algorithm>

namespace nd::protocol {

/// A player's entry in one tournament. "GetPlayerTournaments" and "GetTournamentPlayers" answer lists of these.
struct PlayerTournament {
    OIdModel _id;
    std::string tournament_id;
    std::string tournament_instance_id;
    std::string player_id;
    std::string player_name;
    std::vector<int> scores;
    int position = 0;
    bool reward_claimed = false;
    std::string avatar_url;
    int level = 0;
    /// The look string, from which a face can be drawn when there is no avatar.
    std::string look;
    ND_FIELDS(_id, tournament_id, tournament_instance_id, player_id, player_name, scores, position, reward_claimed,
              avatar_url, level, look)

    [[nodiscard]] int BestScore() const { return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end()); }
};

} // namespace nd::protocol
