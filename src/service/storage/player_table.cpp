/*
 * Reads and writes one player's rows in the tables wallets, items, user_data and private_data,
 * with the player's row number bound into each statement. The setters insert a row or overwrite
 * the one already there, so callers need not know whether it exists. A getter for a single row
 * answers nullopt when there is none, except Wallet, which answers with default values.
 */
#include "service/storage/player_table.h"

#include "service/storage/connection.h"

namespace nd::service {

namespace {

// Both item queries must select item, uses, level and skins in this order, since columns are read
// by position from 0.
StoredItem ReadItem(const Rows& rows) {
    return {rows.Text(0), rows.Int(1), rows.Int(2), rows.Text(3)};
}

} // namespace

StoredWallet PlayerTable::Wallet() const {
    Rows rows = m_link.Query("SELECT coins, gems, energy, energy_since FROM wallets WHERE player = ?", m_player);
    // A player without a stored wallet gets the defaults of StoredWallet; no row is written for
    // it.
    if (!rows.Next()) return {};
    return {rows.Int(0), rows.Int(1), rows.Int(2), rows.Long(3)};
}

void PlayerTable::SetWallet(const StoredWallet& wallet) {
    // Replaces all four values instead of adding to them, so to change one, read the wallet, alter
    // it and pass the whole back. The values are bound in the order of the table's columns, as the
    // INSERT names none.
    m_link.Run(
        "INSERT INTO wallets VALUES (?, ?, ?, ?, ?) ON CONFLICT (player) DO UPDATE SET coins = excluded.coins,"
        " gems = excluded.gems, energy = excluded.energy, energy_since = excluded.energy_since",
        m_player, wallet.coins, wallet.gems, wallet.energy, wallet.energySince);
}

std::vector<StoredItem> PlayerTable::Items() const {
    Rows rows = m_link.Query("SELECT item, uses, level, skins FROM items WHERE player = ? ORDER BY item", m_player);
    std::vector<StoredItem> items;
    while (rows.Next()) items.push_back(ReadItem(rows));
    return items;
}

std::optional<StoredItem> PlayerTable::Item(std::string_view id) const {
    Rows rows = m_link.Query("SELECT item, uses, level, skins FROM items WHERE player = ? AND item = ?", m_player, id);
    if (!rows.Next()) return std::nullopt;
    return ReadItem(rows);
}

// `uses` is the new total, not an increase: with 3 stored, setting 5 leaves 5, not 8.
void PlayerTable::SetItem(const StoredItem& item) {
    m_link.Run(
        "INSERT INTO items VALUES (?, ?, ?, ?, ?) ON CONFLICT (player, item) DO UPDATE SET uses = excluded.uses,"
        " level = excluded.level, skins = excluded.skins",
        m_player, item.id, item.uses, item.level, item.skins);
}

std::vector<std::string> PlayerTable::UserDataKeys() const {
    Rows rows = m_link.Query("SELECT key FROM user_data WHERE player = ? ORDER BY key", m_player);
    std::vector<std::string> keys;
    while (rows.Next()) keys.push_back(rows.Text(0));
    return keys;
}

std::optional<StoredText> PlayerTable::UserData(std::string_view key) const {
    Rows rows = m_link.Query("SELECT value, updated FROM user_data WHERE player = ? AND key = ?", m_player, key);
    if (!rows.Next()) return std::nullopt;
    // A stored empty text still comes back as a value, which tells it from a key that was never
    // set.
    return StoredText{rows.Text(0), rows.Long(1)};
}

void PlayerTable::SetUserData(std::string_view key, const StoredText& text) {
    m_link.Run(
        "INSERT INTO user_data VALUES (?, ?, ?, ?)"
        " ON CONFLICT (player, key) DO UPDATE SET value = excluded.value, updated = excluded.updated",
        m_player, key, text.value, text.updated);
}

std::optional<std::string> PlayerTable::PrivateData(std::string_view key) const {
    Rows rows = m_link.Query("SELECT value FROM private_data WHERE player = ? AND key = ?", m_player, key);
    if (!rows.Next()) return std::nullopt;
    return rows.Text(0);
}

void PlayerTable::SetPrivateData(std::string_view key, std::string_view value) {
    m_link.Run(
        "INSERT INTO private_data VALUES (?, ?, ?) ON CONFLICT (player, key) DO UPDATE SET value = excluded.value",
        m_player, key, value);
}

void PlayerTable::ErasePrivateData(std::string_view key) {
    m_link.Run("DELETE FROM private_data WHERE player = ? AND key = ?", m_player, key);
}

// These are four separate statements, so they take effect together only within a transaction. The
// player's row in players and the scores stay.
void PlayerTable::Clear() {
    m_link.Run("DELETE FROM wallets WHERE player = ?", m_player);
    m_link.Run("DELETE FROM items WHERE player = ?", m_player);
    m_link.Run("DELETE FROM user_data WHERE player = ?", m_player);
    m_link.Run("DELETE FROM private_data WHERE player = ?", m_player);
}

} // namespace nd::service
