/*
 * Keeps each player's score per board and answers pages and places from it. The table score_bands
 * holds how many players lie in each band of values and must match scores, so Set and ClearPlayer
 * adjust it through CountInBand and ClearBoard empties both. These writes are separate statements
 * and need a transaction around them to stay in step.
 */
#include "service/storage/score_table.h"

#include <algorithm>
#include <bit>

#include "service/storage/connection.h"

namespace nd::service {

namespace {

/// Counting the players above someone row by row takes as long as the board is big. So the players are also counted
/// by band, a band being the values that share their leading bits, and only one band is ever walked.
struct Band {
    std::int64_t lowest;
    std::int64_t highest;
};

Band BandOf(int value) {
    constexpr int LeadingBits = 9;
    // Values below 512 have a band each. 5000 takes 13 bits, so 4 are dropped and its band runs
    // from 4992 to 5007, both included.
    const int dropped = std::max(0, static_cast<int>(std::bit_width(static_cast<unsigned>(value))) - LeadingBits);
    const std::int64_t lowest = value >> dropped << dropped;
    return {lowest, lowest + (std::int64_t{1} << dropped) - 1};
}

} // namespace

std::optional<int> ScoreTable::Get(std::string_view board, PlayerRow player) const {
    Rows rows = m_link.Query("SELECT value FROM scores WHERE player = ? AND board = ?", player, board);
    if (!rows.Next()) return std::nullopt;
    return rows.Int(0);
}

void ScoreTable::Set(std::string_view board, PlayerRow player, int value) {
    const std::optional<int> before = Get(board, player);
    // An unchanged score must stop here, or its player would be counted in the band a second time.
    if (before == value) return;
    // The old band loses the player before the new one gains them; within one band the two changes
    // cancel out.
    if (before) CountInBand(board, *before, -1);
    CountInBand(board, value, +1);
    m_link.Run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT (player, board) DO UPDATE SET value = excluded.value",
               player, board, value);
}

std::vector<ShownScore> ScoreTable::ShownPage(std::string_view board, int start, int count,
                                              std::string_view dataKey) const {
    // The inner query cuts out the page first, so the joins touch just its players. The outer
    // ORDER BY repeats the order because a join need not keep it. A player without an entry under
    // `dataKey` stays in the page with an empty text.
    Rows rows = m_link.Query(
        "SELECT placed.player, placed.value, id, created, last_login, display_name, avatar_url, generated,"
        "       coalesce(user_data.value, '')"
        " FROM (SELECT player, value FROM scores WHERE board = ?"
        "       ORDER BY value DESC, player LIMIT ? OFFSET ?) AS placed"
        " JOIN players ON players.row = placed.player"
        " LEFT JOIN user_data ON user_data.player = placed.player AND user_data.key = ?"
        " ORDER BY placed.value DESC, placed.player",
        board, count, start, dataKey);
    std::vector<ShownScore> page;
    while (rows.Next()) {
        const PlayerRow player = rows.Long(0);
        page.push_back(
            {{player, rows.Int(1)},
             {player, rows.Text(2), rows.Long(3), rows.Long(4), rows.Text(5), rows.Text(6), rows.Int(7) != 0},
             rows.Text(8)});
    }
    return page;
}

// For 5000 it adds up the bands that start above 5007 and then counts the single scores from 5001
// to 5007. Equal scores are not counted, so tied players get the same number.
int ScoreTable::CountAbove(std::string_view board, int value) const {
    Rows rows = m_link.Query(
        "SELECT (SELECT coalesce(sum(players), 0) FROM score_bands WHERE board = ?1 AND lowest > ?3)"
        "     + (SELECT count(*) FROM scores WHERE board = ?1 AND value > ?2 AND value <= ?3)",
        board, value, BandOf(value).highest);
    rows.Next();
    return rows.Int(0);
}

void ScoreTable::ClearBoard(std::string_view board) {
    m_link.Run("DELETE FROM scores WHERE board = ?", board);
    m_link.Run("DELETE FROM score_bands WHERE board = ?", board);
}

void ScoreTable::ClearPlayer(PlayerRow player) {
    // The deleted rows come back from the DELETE itself, so each board's band can be lowered by
    // the value that was there.
    Rows rows = m_link.Query("DELETE FROM scores WHERE player = ? RETURNING board, value", player);
    while (rows.Next()) CountInBand(rows.Text(0), rows.Int(1), -1);
}

// `change` is both the count of a new band and the amount added to an existing one. A band that
// falls to 0 keeps its row, which adds nothing to the sum.
void ScoreTable::CountInBand(std::string_view board, int value, int change) {
    m_link.Run(
        "INSERT INTO score_bands VALUES (?1, ?2, ?3)"
        " ON CONFLICT (board, lowest) DO UPDATE SET players = score_bands.players + ?3",
        board, BandOf(value).lowest, change);
}

} // namespace nd::service
