/*
 * Works out the player's balances, experience and reputation after an earning, a purchase or a
 * match. Sums start from Balance or HeldProgress, which count what still flies in to the counters,
 * so a payment made during that flight does not lose it. PlayerStanding is then handed the new
 * totals, not the differences.
 */
#include "game/backend/offline/offline_ledger.h"

#include "base/package.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "protocol/purchase_verdict.h"

namespace QovGameLogic {
namespace {

/// What the service's tuning says of a match, read once from the package, as the service reads it.
struct MatchTuning {
    int victoryXp = 0;
    float victoryReputation = 0;
    float defeatReputation = 0;
    ND_FIELDS(victoryXp, victoryReputation, defeatReputation)
};

const MatchTuning& Tuning() {
    // A record that cannot be read leaves zeros, so a match then pays no experience and moves no
    // reputation.
    static const MatchTuning tuning =
        TryFromJson<MatchTuning>(Package::ReadJson("service/tuning.json")).value_or(MatchTuning{});
    return tuning;
}

// The offline edition's figures are its save game's: those shown, with what still flies in to the counters.
int Balance(std::string_view currency) {
    if (currency == protocol::Currency::Gems) return GameSettings::gems;
    if (currency == protocol::Currency::Coins) return GameSettings::coins + GameSettings::user->CoinsStillToLand();
    return PlayerStanding::Held(currency);
}

protocol::Progress HeldProgress() {
    const Profile& user = *GameSettings::user;
    return {.level = user.level(), .xp = user.xp() + user.XpStillToLand(), .reputation = user.Reputation};
}

/// A sum that stops at the highest value, as the service's does.
int CappedSum(int total, int more) {
    // Added in 64 bits, because the int sum could overflow first: 2147483600 + 100 gives
    // 2147483647.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + more, INT32_MAX));
}

} // namespace

void OfflineLedger::Earn(std::string_view currency, int amount) {
    PlayerStanding::Hold(protocol::Amounts{{std::string(currency), CappedSum(Balance(currency), amount)}});
}

bool OfflineLedger::TrySpend(std::string_view currency, int price) {
    const int balance = Balance(currency);
    if (protocol::CheckPurchase(balance, price) != protocol::PurchaseVerdict::Allowed) return false;
    PlayerStanding::Hold(protocol::Amounts{{std::string(currency), balance - price}});
    return true;
}

MatchReply OfflineLedger::PayForMatch(int ownScore, int rivalScore) {
    protocol::Progress progress = HeldProgress();
    // The coins follow the level held before the match; a draw pays the defeat's coins and nothing
    // else.
    const PlayerProgression row = GameSettings::GetNearestPlayerProgression(progress.level);
    MatchReply reward;
    reward.sc = row.coinsDefeat;
    if (ownScore > rivalScore) {
        reward.xp = Tuning().victoryXp;
        reward.sc = row.coinsVictory;
        reward.CurrentReputation = Tuning().victoryReputation;
    } else if (ownScore < rivalScore && progress.reputation > 0) {
        // A loss stops at zero: with a tuned -5 and a reputation of 3, max(-5, -3) takes 3.
        reward.CurrentReputation = std::max(Tuning().defeatReputation, -progress.reputation);
    }
    progress.xp = CappedSum(progress.xp, reward.xp);
    progress.reputation += reward.CurrentReputation;

    const std::string coins = protocol::Currency::Coins;
    // The wallet entry is the new total, while `sc` keeps the match's own pay.
    reward.VirtualCurrency = {{coins, CappedSum(Balance(coins), reward.sc)}};
    reward.Progress = progress;
    PlayerStanding::Hold(reward.VirtualCurrency);
    PlayerStanding::Hold(reward.Progress);
    return reward;
}

protocol::Progress OfflineLedger::NextLevel() {
    protocol::Progress progress = HeldProgress();
    ++progress.level;
    progress.xp = 0;
    return progress;
}

} // namespace QovGameLogic
