#pragma once

#include "protocol/catalog.h"
#include "protocol/profile_record.h"
#include "protocol/progress.h"
#include "service/frame/context.h"
#include "service/storage/player_table.h"

namespace nd::service {

/// One player, inside one transaction. Every reader asks the database and every writer tells it at once.
class Player {
public:
    Player(const Context& context, PlayerRow row) : m_context(context), m_row(row), m_table(context.link, row) {}
    /// Nothing when no account has this id.
    [[nodiscard]] static std::optional<Player> Find(const Context& context, std::string_view id);

    [[nodiscard]] const Context& Surroundings() const { return m_context; }
    [[nodiscard]] PlayerRow Row() const { return m_row; }
    [[nodiscard]] Account GetAccount() const { return m_context.Accounts().Get(m_row); }
    [[nodiscard]] std::string Id() const { return GetAccount().id; }
    /// The display name, or a guest's name while there is none.
    [[nodiscard]] std::string Name() const { return NameOf(GetAccount()); }
    [[nodiscard]] static std::string NameOf(const Account& account);

    [[nodiscard]] protocol::ProfileRecord Profile() const { return UserData<protocol::ProfileRecord>("profile"); }
    /// Also keeps the statistic "Level" in step.
    void SetProfile(const protocol::ProfileRecord& profile);
    /// The level, experience and reputation of the profile, for a reply after which the game shows them.
    [[nodiscard]] protocol::Progress Progress() const;

    /// With the energy recharged up to now.
    [[nodiscard]] StoredWallet Wallet() const;
    /// Currencies are named by their codes, protocol::Currency.
    [[nodiscard]] int Balance(std::string_view currency) const;
    /// Coins and gems, for a reply after which the game shows the balances that the service holds.
    [[nodiscard]] protocol::Balances Balances() const;
    /// A balance stops at its highest value and never wraps round.
    void Earn(std::string_view currency, int amount);
    /// False, with nothing taken, when the balance is short.
    [[nodiscard]] bool TrySpend(std::string_view currency, int amount);

    /// To give items, see rules/grants.h.
    [[nodiscard]] std::vector<StoredItem> Items() const { return m_table.Items(); }
    [[nodiscard]] std::optional<StoredItem> Item(std::string_view id) const { return m_table.Item(id); }
    [[nodiscard]] bool Owns(std::string_view id) const { return Item(id).has_value(); }
    void SetItem(const StoredItem& item) { m_table.SetItem(item); }

    /// User data is what the player's game can read. A missing key gives the record's defaults.
    template <class T>
    [[nodiscard]] T UserData(std::string_view key) const {
        const std::optional<StoredText> stored = m_table.UserData(key);
        return stored ? ParseRecord<T>(stored->value).value_or(T{}) : T{};
    }
    /// A text is stored as it is, anything else as JSON.
    template <class T>
    void SetUserData(std::string_view key, const T& value) {
        m_table.SetUserData(key, {ToJson(value).Text(), m_context.now});
    }

    /// Private data is the service's own memory of the player, which no client can read or write.
    template <class T>
    [[nodiscard]] T Private(std::string_view key) const {
        return ParseRecord<T>(m_table.PrivateData(key).value_or("")).value_or(T{});
    }
    template <class T>
    void SetPrivate(std::string_view key, const T& value) {
        m_table.SetPrivateData(key, ToJson(value).Dump());
    }
    void ErasePrivate(std::string_view key) { m_table.ErasePrivateData(key); }

    void SetScore(std::string_view statistic, int value) { m_context.Scores().Set(statistic, m_row, value); }
    /// Keeps the better of the old value and this one.
    void RaiseScore(std::string_view statistic, int value);

    /// Back to an account that has only just logged in.
    void Clear();

private:
    const Context& m_context;
    PlayerRow m_row;
    PlayerTable m_table;
};

/// A sum of amounts that are not negative, stopping at the highest value that clients can hold.
[[nodiscard]] int CappedSum(int total, int more);

} // namespace nd::service
