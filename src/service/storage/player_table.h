#pragma once

#include "service/storage/account_table.h"

namespace nd::service {

struct StoredWallet {
    int coins = 0;
    int gems = 0;
    int energy = 0;
    /// When the energy point now recharging was begun. The default is so long ago that a new wallet reads as full.
    std::int64_t energySince = 0;
};

/// A player has at most one stack of each catalog item.
struct StoredItem {
    std::string id;
    /// Every copy ever gathered: upgrades use none up.
    int uses = 0;
    /// A card's level; 0 for other items.
    int level = 0;
    /// A cosmetic's owned skin codes as a JSON array; empty for other items.
    std::string skins;
};

struct StoredText {
    std::string value;
    std::int64_t updated = 0;
};

/// What belongs to one player. Nothing is cached, so two of these for one player never disagree.
class PlayerTable {
public:
    PlayerTable(Connection& link, PlayerRow player) : m_link(link), m_player(player) {}

    [[nodiscard]] StoredWallet Wallet() const;
    void SetWallet(const StoredWallet& wallet);

    [[nodiscard]] std::vector<StoredItem> Items() const;
    [[nodiscard]] std::optional<StoredItem> Item(std::string_view id) const;
    void SetItem(const StoredItem& item);

    [[nodiscard]] std::vector<std::string> UserDataKeys() const;
    [[nodiscard]] std::optional<StoredText> UserData(std::string_view key) const;
    void SetUserData(std::string_view key, const StoredText& text);

    [[nodiscard]] std::optional<std::string> PrivateData(std::string_view key) const;
    void SetPrivateData(std::string_view key, std::string_view value);
    void ErasePrivateData(std::string_view key);

    /// Removes everything above.
    void Clear();

private:
    Connection& m_link;
    PlayerRow m_player;
};

} // namespace nd::service
