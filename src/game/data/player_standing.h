#pragma once

#include "game/prelude.h"

#include "protocol/catalog.h"
#include "protocol/progress.h"

namespace QovGameLogic {

/// The player's coins, gems, level, experience and reputation as the service holds them, from the latest reply that
/// gave them, and what the game shows of them: GameSettings::coins and gems, and the profile's level, experience and
/// reputation. What is shown is what is held, less the coins and experience of a match that still fly in to the
/// counters (Profile::CoinsStillToLand, XpStillToLand); they land by being held back no longer. So no shown figure is
/// a sum of the game's own: a screen hands the reply here, and the offline edition, which plays the service, holds
/// the figures that its own rules give (backend/offline/offline_ledger.h).
class PlayerStanding {
public:
    /// Holds and shows only the currencies that `balances` names.
    static void Hold(const protocol::Amounts& balances);
    static void Hold(const protocol::Progress& progress);
    /// For a reply that gives the reputation alone.
    static void HoldReputation(float reputation);
    /// Shows the coins, gems and experience that are held again, after what still flies in has changed.
    static void Show();

    /// What the service holds, shown or not; 0 for a currency that no reply has named.
    [[nodiscard]] static int Held(std::string_view currency);
    /// None before a reply has given them.
    [[nodiscard]] static const std::optional<protocol::Progress>& HeldProgress() { return m_progress; }

private:
    static void ShowCoins();
    static void ShowExperience();

    static inline protocol::Amounts m_balances;
    static inline const StartState m_balancesAtStart{m_balances};
    static inline std::optional<protocol::Progress> m_progress;
    static inline const StartState m_progressAtStart{m_progress};
};

} // namespace QovGameLogic
