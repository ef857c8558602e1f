#pragma once

#include "service/storage/account_table.h"

namespace nd::service {

struct Score {
    PlayerRow player = 0;
    int value = 0;
};

/// The leaderboards: one value, never negative, for each player and board.
class ScoreTable {
public:
    explicit ScoreTable(Connection& link) : m_link(link) {}

    [[nodiscard]] std::optional<int> Get(std::string_view board, PlayerRow player) const;
    void Set(std::string_view board, PlayerRow player, int value);

    /// Highest first; among equals the older account comes first.
    [[nodiscard]] std::vector<Score> Page(std::string_view board, int start, int count) const;
    /// How many players have more than this value.
    [[nodiscard]] int CountAbove(std::string_view board, int value) const;

    void ClearBoard(std::string_view board);
    void ClearPlayer(PlayerRow player);

private:
    void CountInBand(std::string_view board, int value, int change);

    Connection& m_link;
};

} // namespace nd::service
