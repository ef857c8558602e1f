#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nd::service {

class Connection;

/// A player's number inside the database. Clients know only the account's id.
using PlayerRow = std::int64_t;

struct Account {
    PlayerRow row = 0;
    std::string id;
    std::int64_t created = 0;
    std::int64_t lastLogin = 0;
    std::string displayName;
    std::string avatarUrl;
    /// One of the rivals that the service makes up; nobody can log in as one.
    bool generated = false;
};

/// Accounts, and what leads to them: identities, sessions and friendships. Secrets are kept only as hashes.
class AccountTable {
public:
    explicit AccountTable(Connection& link) : m_link(link) {}

    /// Stores a new account and fills in its row.
    void Insert(Account& account);
    void Update(const Account& account);
    [[nodiscard]] Account Get(PlayerRow row) const;
    [[nodiscard]] std::optional<PlayerRow> Find(std::string_view id) const;
    [[nodiscard]] std::vector<PlayerRow> Generated() const;

    [[nodiscard]] std::optional<PlayerRow> FindByIdentity(std::string_view kind, std::string_view secret) const;
    /// Points the identity at this player, whoever had it before.
    void SetIdentity(std::string_view kind, std::string_view secret, PlayerRow player);

    void OpenSession(std::string_view ticket, PlayerRow player, std::int64_t expires);
    [[nodiscard]] std::optional<PlayerRow> FindBySession(std::string_view ticket, std::int64_t now) const;
    void DropExpiredSessions(std::int64_t now);
    /// Ends all but the `kept` latest of the player's sessions, the one of `ticket` among them.
    void DropOldSessions(PlayerRow player, std::string_view ticket, int kept);

    /// Makes each a friend of the other.
    void Befriend(PlayerRow one, PlayerRow other);
    /// Everybody on the social network is a friend of everybody else on it. Those come first, the most recently active
    /// at the top; then the ones from Befriend.
    [[nodiscard]] std::vector<PlayerRow> FriendsOf(PlayerRow player, int most = 100) const;
    [[nodiscard]] std::vector<PlayerRow> Befriended(PlayerRow player) const;

private:
    Connection& m_link;
};

} // namespace nd::service
