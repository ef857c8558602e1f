/*
 * Decides whether a prize that the game claims is due. OweOneOf stores a debt as a list of
 * choices, and TryClaim looks through the debts, the weekly event and the standing offers in turn.
 */
#include "service/rules/prize_claims.h"

#include "service/rules/weekly_event.h"

namespace nd::service {

namespace {

using Debts = std::vector<std::vector<Prize>>;

constexpr const char* DebtsKey = "owedPrizes";
/// The game claims at once, so more than a few pile up only when it keeps losing its link.
constexpr std::size_t MostDebts = 32;

bool TrySettleDebt(Player& player, const Prize& prize) {
    auto debts = player.Private<Debts>(DebtsKey);
    const auto debt =
        std::ranges::find_if(debts, [&](const auto& choices) { return std::ranges::count(choices, prize); });
    if (debt == debts.end()) return false;
    // The whole list of choices goes, so taking one prize gives up the others.
    debts.erase(debt);
    player.SetPrivate(DebtsKey, debts);
    return true;
}

bool TryTakeOffer(Player& player, const Prize& prize) {
    const Context& context = player.Surroundings();
    for (const StandingOffer& offer : FromJson<std::vector<StandingOffer>>(context.data.Table("standing_offers"))) {
        if (offer.prize != prize || (offer.developmentOnly && !context.options.IsDevelopment())) continue;
        // When the limit of an offer is used up, the search goes on to a later offer of the same
        // prize.
        if (!offer.limit || TryUse(player, "offer/" + offer.name, *offer.limit)) return true;
    }
    return false;
}

} // namespace

void OweOneOf(Player& player, const std::vector<Prize>& choices) {
    auto debts = player.Private<Debts>(DebtsKey);
    // At 32 debts the oldest makes way for the new one.
    if (debts.size() >= MostDebts) debts.erase(debts.begin());
    debts.push_back(choices);
    player.SetPrivate(DebtsKey, debts);
}

bool TryClaim(Player& player, const Prize& prize) {
    // The first source to accept ends the search, so a claim that settles a debt does not use up a
    // limited offer.
    return TrySettleDebt(player, prize) || TryClaimWeeklyPrize(player, prize) || TryTakeOffer(player, prize);
}

} // namespace nd::service
