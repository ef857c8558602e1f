#pragma once

#include "game/prelude.h"

#include "protocol/leaderboard.h"

namespace QovGameLogic {

/// Below the first rows of a board, which a board of many players shows alone, the player's own row comes last, with
/// its place: unless `rows` hold it already, asks the service for the player's place on the board of `statistic` and
/// hands it to `add`. `done` follows in either case, also when the service gives no place; neither runs once `owner`
/// is destroyed.
void AddOwnPlaceBelow(const std::vector<protocol::LeaderboardEntry>& rows, const std::string& statistic,
                      const Object& owner, std::function<void(const protocol::LeaderboardEntry& own)> add,
                      Action done = {});

} // namespace QovGameLogic
