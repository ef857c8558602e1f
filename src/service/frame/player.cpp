/*
 * Reads and changes one player's stored state through the tables of the current transaction. Every
 * use of money starts from Wallet, which works out the recharged energy without storing it; Earn
 * and TrySpend then change one balance and write the whole wallet back, which stores the recharge
 * too. Profile changes and scores meet in SetProfile, which writes the level to both places.
 */
#include "service/frame/player.h"

#include "protocol/purchase_verdict.h"
#include "service/data/statistics.h"

namespace nd::service {

namespace {

// The reference points into the wallet passed in, so a change reaches the database only once that
// wallet is stored. An unknown code is a mistake in the service's own code, hence no ServiceError.
int& BalanceIn(StoredWallet& wallet, std::string_view currency) {
    if (currency == protocol::Currency::Coins) return wallet.coins;
    if (currency == protocol::Currency::Gems) return wallet.gems;
    if (currency == protocol::Currency::Energy) return wallet.energy;
    throw std::logic_error("Unknown currency");
}

void RequireAmount(int amount) {
    // A negative amount would make Earn take money, and the subtraction in TrySpend add it.
    if (amount < 0) throw std::logic_error("A negative amount");
}

} // namespace

int CappedSum(int total, int more) {
    // Well under the largest 32-bit number, because the game adds to its own copies too.
    constexpr std::int64_t Highest = 2'000'000'000;
    // The sum is made in 64 bits, since two large ints could overflow: 1,999,999,999 + 5 gives
    // 2,000,000,000.
    return static_cast<int>(std::min(Highest, std::int64_t{total} + more));
}

std::optional<Player> Player::Find(const Context& context, std::string_view id) {
    const std::optional<PlayerRow> row = context.Accounts().Find(id);
    if (!row) return std::nullopt;
    return Player{context, *row};
}

std::string Player::NameOf(const Account& account) {
    // Two guests whose ids share their first six characters get the same name.
    return account.displayName.empty() ? "Guest_" + account.id.substr(0, 6) : account.displayName;
}

void Player::SetProfile(const protocol::ProfileRecord& profile) {
    SetUserData("profile", profile);
    SetScore(Statistics::Level, profile.level);
}

StoredWallet Player::Wallet() const {
    const Tuning& tuning = m_context.data.Tuned();
    const std::int64_t period = tuning.energyRechargeMinutes * Minute;
    StoredWallet wallet = m_table.Wallet();
    // A start that lies in the future, as after the clock was set back, would make the gain below
    // negative and take energy away.
    wallet.energySince = std::min(wallet.energySince, m_context.now);

    const std::int64_t gained = (m_context.now - wallet.energySince) / period;
    if (wallet.energy + gained >= tuning.energyMax) {
        // Energy above the maximum is kept, but does not grow.
        wallet.energy = std::max(wallet.energy, tuning.energyMax);
        // Time spent full earns nothing: the next recharge counts from now.
        wallet.energySince = m_context.now;
    } else {
        wallet.energy += static_cast<int>(gained);
        // Moves on by whole periods only, so the rest still counts. With a period of 10 minutes
        // and 25 gone, 2 energy is gained, the start moves by 20 minutes and 5 remain.
        wallet.energySince += gained * period;
    }
    return wallet;
}

int Player::Balance(std::string_view currency) const {
    StoredWallet wallet = Wallet();
    return BalanceIn(wallet, currency);
}

protocol::Progress Player::Progress() const {
    const protocol::ProfileRecord profile = Profile();
    return {.level = profile.level, .xp = profile.xp, .reputation = profile.reputation};
}

protocol::Balances Player::Balances() const {
    using namespace protocol::Currency;
    const StoredWallet wallet = Wallet();
    return {.VirtualCurrency = {{Coins, wallet.coins}, {Gems, wallet.gems}}};
}

void Player::Earn(std::string_view currency, int amount) {
    RequireAmount(amount);
    StoredWallet wallet = Wallet();
    int& balance = BalanceIn(wallet, currency);
    balance = CappedSum(balance, amount);
    m_table.SetWallet(wallet);
}

bool Player::TrySpend(std::string_view currency, int amount) {
    RequireAmount(amount);
    StoredWallet wallet = Wallet();
    int& balance = BalanceIn(wallet, currency);
    // Returning without a write loses no recharge, because the next Wallet works it out again from
    // the stored start.
    if (protocol::CheckPurchase(balance, amount) != protocol::PurchaseVerdict::Allowed) return false;
    balance -= amount;
    m_table.SetWallet(wallet);
    return true;
}

void Player::RaiseScore(std::string_view statistic, int value) {
    // A player without a score counts as having 0, so a first value below that is stored as 0.
    SetScore(statistic, std::max(value, m_context.Scores().Get(statistic, m_row).value_or(0)));
}

void Player::Clear() {
    m_table.Clear();
    // Scores are kept in a table of their own, apart from the player's.
    m_context.Scores().ClearPlayer(m_row);
}

} // namespace nd::service
