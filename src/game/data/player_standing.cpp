/*
 * Stores the service's figures, then derives the shown ones from them. Because the held figures
 * are never reduced themselves, Show can repeat the subtraction whenever the amount in flight
 * changes. Balances can be held and shown without a profile, while experience needs one.
 */
#include "game/data/player_standing.h"

#include "game/data/game_settings.h"

namespace QovGameLogic {

namespace Currency = protocol::Currency;

void PlayerStanding::Hold(const protocol::Amounts& balances) {
    // Merged, not replaced: a reply that names only gems leaves the held coins as they were.
    for (const auto& [currency, amount] : balances) m_balances[currency] = amount;
    if (balances.contains(Currency::Coins)) ShowCoins();
    if (balances.contains(Currency::Gems)) GameSettings::gems = Held(Currency::Gems);
}

void PlayerStanding::Hold(const protocol::Progress& progress) {
    m_progress = progress;
    Profile* const user = GameSettings::user.get();
    // Without a profile the progress is still held, but a later Show brings only its experience to
    // the profile, not its level or reputation.
    if (!user) return;
    user->Reputation = progress.reputation;
    if (user->level() != progress.level) {
        // The callback that this may fire still finds the old level row and deck size, which are
        // replaced just after.
        user->SetLevel(progress.level);
        user->currentLevelPlayerProgression = GameSettings::GetNearestPlayerProgression(progress.level);
        user->maxDeckLenght = user->currentLevelPlayerProgression.slots;
    }
    ShowExperience();
}

void PlayerStanding::HoldReputation(float reputation) {
    if (m_progress) m_progress->reputation = reputation;
    if (GameSettings::user) GameSettings::user->Reputation = reputation;
}

int PlayerStanding::Held(std::string_view currency) {
    return protocol::AmountOf(m_balances, std::string(currency));
}

void PlayerStanding::Show() {
    ShowCoins();
    if (m_balances.contains(Currency::Gems)) GameSettings::gems = Held(Currency::Gems);
    ShowExperience();
}

void PlayerStanding::ShowCoins() {
    const Profile* const user = GameSettings::user.get();
    // With 120 coins held and 20 still to land, 100 are shown.
    if (m_balances.contains(Currency::Coins))
        GameSettings::coins = Held(Currency::Coins) - (user ? user->CoinsStillToLand() : 0);
}

void PlayerStanding::ShowExperience() {
    if (Profile* const user = GameSettings::user.get(); user && m_progress)
        user->SetXp(m_progress->xp - user->XpStillToLand());
}

} // namespace QovGameLogic
