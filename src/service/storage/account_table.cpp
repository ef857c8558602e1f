/*
 * Reads and writes accounts and what leads to them through SQL on a borrowed connection, with no
 * state of its own, so the caller's transaction decides whether changes last. Lookups yield a row
 * number, which Get turns into an Account. Identity secrets and session tickets pass through the
 * same hash when stored and when looked up, or they would not match.
 */
#include "service/storage/account_table.h"

#include <stdexcept>

#include "base/crypto.h"
#include "service/storage/connection.h"

namespace nd::service {

namespace {

// The query must select the player's number as its first column. Rows is taken by value, so its
// statement is reset once the answer is read.
std::optional<PlayerRow> FirstPlayer(Rows rows) {
    if (!rows.Next()) return std::nullopt;
    return rows.Long(0);
}

std::vector<PlayerRow> AllPlayers(Rows rows) {
    std::vector<PlayerRow> players;
    while (rows.Next()) players.push_back(rows.Long(0));
    return players;
}

/// The secrets are long random texts, not passwords, so a plain hash leaves nothing to guess.
std::string Hash(std::string_view secret) {
    return Crypto::Sha256(secret);
}

} // namespace

void AccountTable::Insert(Account& account) {
    Rows rows = m_link.Query(
        "INSERT INTO players (id, created, last_login, display_name, avatar_url, generated) VALUES (?, ?, ?, ?, ?, ?)"
        " RETURNING row",
        account.id, account.created, account.lastLogin, account.displayName, account.avatarUrl, account.generated);
    // The insert runs only at this step, and the row it returns carries the number that the engine
    // gave.
    rows.Next();
    account.row = rows.Long(0);
}

void AccountTable::Update(const Account& account) {
    m_link.Run("UPDATE players SET last_login = ?, display_name = ?, avatar_url = ? WHERE row = ?", account.lastLogin,
               account.displayName, account.avatarUrl, account.row);
}

Account AccountTable::Get(PlayerRow row) const {
    Rows rows = m_link.Query(
        "SELECT id, created, last_login, display_name, avatar_url, generated FROM players WHERE row = ?", row);
    if (!rows.Next()) throw std::logic_error("No player has row " + std::to_string(row));
    return {row, rows.Text(0), rows.Long(1), rows.Long(2), rows.Text(3), rows.Text(4), rows.Int(5) != 0};
}

std::optional<PlayerRow> AccountTable::Find(std::string_view id) const {
    return FirstPlayer(m_link.Query("SELECT row FROM players WHERE id = ?", id));
}

std::vector<PlayerRow> AccountTable::Generated() const {
    return AllPlayers(m_link.Query("SELECT row FROM players WHERE generated ORDER BY row"));
}

std::optional<PlayerRow> AccountTable::FindByIdentity(std::string_view kind, std::string_view secret) const {
    return FirstPlayer(m_link.Query("SELECT player FROM identities WHERE kind = ? AND hash = ?", kind, Hash(secret)));
}

// Kind and hash together are the key. If player 7 held the identity and this is called for 9, the
// same record now leads to 9.
void AccountTable::SetIdentity(std::string_view kind, std::string_view secret, PlayerRow player) {
    m_link.Run(
        "INSERT INTO identities VALUES (?, ?, ?) ON CONFLICT (kind, hash) DO UPDATE SET player = excluded.player", kind,
        Hash(secret), player);
}

void AccountTable::OpenSession(std::string_view ticket, PlayerRow player, std::int64_t expires) {
    m_link.Run("INSERT INTO sessions VALUES (?, ?, ?)", Hash(ticket), player, expires);
}

// A session that expires at 1000 is found at 999 but not at 1000, the moment from which
// DropExpiredSessions deletes it.
std::optional<PlayerRow> AccountTable::FindBySession(std::string_view ticket, std::int64_t now) const {
    return FirstPlayer(m_link.Query("SELECT player FROM sessions WHERE hash = ? AND expires > ?", Hash(ticket), now));
}

void AccountTable::DropExpiredSessions(std::int64_t now) {
    m_link.Run("DELETE FROM sessions WHERE expires <= ?", now);
}

// With `kept` 3 and other sessions that expire at 10, 20 and 30, the limit is 2, so 30 and 20 stay
// beside the ticket's own. `kept` must be at least 1, or the limit turns negative.
void AccountTable::DropOldSessions(PlayerRow player, std::string_view ticket, int kept) {
    // The new ticket is spared by name, since others may end at the same millisecond.
    m_link.Run(
        "DELETE FROM sessions WHERE player = ?1 AND hash != ?2 AND hash NOT IN"
        " (SELECT hash FROM sessions WHERE player = ?1 AND hash != ?2 ORDER BY expires DESC LIMIT ?3)",
        player, Hash(ticket), static_cast<std::int64_t>(kept - 1));
}

// Two mirrored records let Befriended look in one direction only; a pair already stored stays as
// it is.
void AccountTable::Befriend(PlayerRow one, PlayerRow other) {
    m_link.Run("INSERT INTO friends VALUES (?1, ?2), (?2, ?1) ON CONFLICT DO NOTHING", one, other);
}

std::vector<PlayerRow> AccountTable::FriendsOf(PlayerRow player, int most) const {
    std::vector<PlayerRow> friends =
        AllPlayers(m_link.Query("SELECT row FROM players WHERE row != ?1"
                                " AND row IN (SELECT player FROM identities WHERE kind = 'SocialNetwork')"
                                " AND EXISTS (SELECT 1 FROM identities WHERE player = ?1 AND kind = 'SocialNetwork')"
                                " ORDER BY last_login DESC, row LIMIT ?2",
                                player, most));
    // Fills the room that is left: after 98 from the network and with `most` 100, the two lowest
    // rows are added.
    for (const PlayerRow other : Befriended(player)) {
        if (std::ssize(friends) < most) friends.push_back(other);
    }
    return friends;
}

std::vector<PlayerRow> AccountTable::Befriended(PlayerRow player) const {
    return AllPlayers(m_link.Query("SELECT friend FROM friends WHERE player = ? ORDER BY friend", player));
}

} // namespace nd::service
