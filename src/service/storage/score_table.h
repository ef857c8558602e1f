#pragma once

#include "service/storage/account_table.h"

namespace nd::service {

struct Score {
    PlayerRow player = 0;
    int value = 0;
};

/// A place on a board, with what the board shows of its player.
struct ShownScore {
    Score score;
    Account account;
    /// The player's user data of the key asked for; empty when there is none.
    std::string data;
};

/// The leaderboards: one value, never negative, for each player and board.
class ScoreTable {
public:
    explicit ScoreTable(Connection& link) : m_link(link) {}

    [[nodiscard]] std::optional<int> Get(std::string_view board, PlayerRow player) const;
    void Set(std::string_view board, PlayerRow player, int value);

    /// Highest first; among equals the older account comes first. Each player's account and user data of one key
    /// come in the same read: on a database across the network, reading them player by player would take a round
    /// trip each.
    [[nodiscard]] std::vector<ShownScore> ShownPage(std::string_view board, int start, int count,
                                                    std::string_view dataKey) const;
    /// How many players have more than this value.
    [[nodiscard]] int CountAbove(std::string_view board, int value) const;

    void ClearBoard(std::string_view board);
    void ClearPlayer(PlayerRow player);

private:
    void CountInBand(std::string_view board, int value, int change);

    Connection& m_link;
};

} // namespace nd::service
