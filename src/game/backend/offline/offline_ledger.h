#pragma once

#include "game/prelude.h"

#include "game/backend/network_manager.h"

namespace QovGameLogic {

/// The offline edition's stand-in for the service's wallet and profile, whose figures are the save game's: those shown,
/// with what still flies in to the counters. It pays and charges by the service's own rules and the packaged tuning,
/// and holds the outcome in PlayerStanding as a reply of the service would be held, so that the game shows it as it
/// shows any reply. It is the only place where the game does sums on the player's balances, level and experience.
class OfflineLedger {
public:
    static void Earn(std::string_view currency, int amount);
    /// False, with nothing taken, when the balance is short (protocol::CheckPurchase, as the service decides).
    [[nodiscard]] static bool TrySpend(std::string_view currency, int price);
    /// What a match pays and where it leaves the player, as the service's AnswerChallenge answers it; held at once.
    static MatchReply PayForMatch(int ownScore, int rivalScore);
    /// The level that a full bar wins, with the bar emptied, as the service's PlayerLevelUp leaves the player; not
    /// yet held, which the level-up does when it shows the new level.
    [[nodiscard]] static protocol::Progress NextLevel();
};

} // namespace QovGameLogic
