/*
 * Enters players into tournaments, takes their match scores and pays out their rewards, through
 * the three server functions registered at the end. TournamentSubscription charges for an entry
 * and, by the definition's isLive flag, joins the running live instance or opens a ticket one.
 * AddPlayerTournamentScore then appends scores to that entry while its instance runs, and
 * ClaimTournamentReward marks it claimed and pays for its place. Refusals come back as an empty
 * result or a status, or go through Reject on the argument at fault.
 */
#include "base/text.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/functions/tournaments/entries.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/match_bounds.h"

namespace nd::service {

namespace {

using protocol::TournamentTerms;
using Status = protocol::TournamentSubscriptionStatus;

constexpr int LastPodiumPlace = 3;

/// One entry of the user data "trophies".
struct Trophy {
    // The definition's id, not the instance's, so wins in different instances of one tournament
    // add up in one trophy.
    std::string tournament_id;
    int position = 0;
    int count = 0;
    ND_FIELDS(tournament_id, position, count)
};

/// A live tournament's prices and prizes are the same for everybody.
int ScaleFor(const Player& player, const TournamentDefinition& definition) {
    // Read anew at each use: a ticket bought at level 4 is priced at 4, but if the player claims
    // at level 5, the prize is scaled by 5.
    return definition.isLive ? 1 : player.Profile().level;
}

/// Takes both currencies or neither.
bool TryPay(Player& player, const TournamentDefinition& definition) {
    using namespace protocol::Currency;
    const int coins = definition.terms.CoinPrice(ScaleFor(player, definition));
    const int gems = definition.terms.GemPrice(ScaleFor(player, definition));
    // The gem balance is checked before the coins go, because a gem payment that failed after them
    // would leave the coins spent. With 10 gems needed and 9 held, neither TrySpend runs.
    return player.Balance(Gems) >= gems && player.TrySpend(Coins, coins) && player.TrySpend(Gems, gems);
}

std::optional<Entry> RunningEntry(const Call& call, const TournamentDefinition& definition) {
    for (Entry& entry : CurrentEntries(call.player)) {
        if (entry.instance.definition.id == definition.id && !entry.instance.IsOver(call)) return std::move(entry);
    }
    return std::nullopt;
}

/// A player who has not beaten the star may pay again for another try, whatever their reputation is by now.
protocol::TournamentSubscriptionResult JoinLive(Call& call, const TournamentDefinition& definition) {
    std::optional<Entry> entry = RunningEntry(call, definition);
    // One recorded score ends the retries, since AddPlayerTournamentScore accepts for a live entry
    // only a score above the star's.
    if (entry && !entry->record.scores.empty()) return {Status::Error, "You have posted your score"};
    const float reputation = call.player.Profile().reputation;
    if (!entry && (reputation < definition.reputation[0] || reputation > definition.reputation[1])) {
        return {Status::NotAvaibleRepInsuficient, "Your reputation is outside this tournament's range"};
    }
    // Payment comes after the refusals above, so a player they turn away is not charged.
    if (!TryPay(call.player, definition)) return {Status::NotEnoughtMoney, "You cannot pay for the entry"};

    // A paid retry keeps its existing entry; only a first try makes a new one.
    if (!entry) entry = Enter(call.player, RunningLiveInstance(call, definition));
    return {Status::Success, "", DescribeLiveInstance(call, entry->instance), entry->record};
}

/// Nothing when the player may not buy one.
std::optional<protocol::PlayerTournament> BuyTicket(Call& call, const TournamentDefinition& definition) {
    // The order matters: a player with a running entry is turned away before TryPay can charge
    // them.
    if (RunningEntry(call, definition) || !TryPay(call.player, definition)) return std::nullopt;
    return Enter(call.player, OpenTicketInstance(call.player, definition)).record;
}

protocol::TournamentEntryReply TournamentSubscription(Call& call, const Argument& argument) {
    const std::optional<TournamentDefinition> definition = FindTournament(call.data, argument["tournament_id"].Text());
    if (!definition) argument["tournament_id"].Reject("is not a tournament");
    protocol::TournamentEntryReply reply;
    if (definition->isLive) {
        reply.live = JoinLive(call, *definition);
    } else {
        reply.ticket = BuyTicket(call, *definition);
    }
    return reply;
}

/// A live tournament is played with its own tricks at its card level, and the game reports only a score that beats the
/// star's run; a ticket one is played with the player's own deck.
void RequirePlayableScore(const Call& call, const Instance& instance, const Argument& score) {
    // Each trick gets the tournament's card level, so three tricks at level 5 make the levels 5,
    // 5, 5.
    const Deck deck{instance.tricks, std::vector(instance.tricks.size(), instance.definition.cardLevel)};
    const int value = score.Int(0, INT32_MAX);
    const int highest = instance.definition.isLive ? HighestScore(call.data, deck) : HighestMatchScore(call.player);
    if (value > highest) score.Reject(Format("is more than one match can score, {}", highest));
    // A tie is refused too: against a star's run worth 90, a score of 90 fails and 91 passes.
    if (instance.definition.isLive && value <= ScoreRecordedRun(call.data, deck, instance.grades))
        score.Reject("does not beat the star's run");
}

std::optional<std::string> AddPlayerTournamentScore(Call& call, const Argument& argument) {
    // RequirePlayableScore bounds it by what the entry's match can make.
    const int score = argument["score"].Int(0, INT32_MAX);
    std::optional<Entry> entry = FindOwnEntry(call.player, argument["player_tournament_id"].Text());
    if (!entry || entry->instance.IsOver(call)) return std::nullopt;
    RequirePlayableScore(call, entry->instance, argument["score"]);
    std::vector<int>& scores = entry->record.scores;
    // With 3 plays allowed, the third score is taken while 2 are stored, and a fourth is refused.
    if (std::ssize(scores) >= entry->instance.definition.plays) return std::nullopt;
    const Instance& instance = entry->instance;
    const int shortest = instance.definition.isLive ? call.data.ShortestMatchMilliseconds(instance.tricks)
                                                    : ShortestDeckMatch(call.player);
    // The pace is tested once the score is otherwise acceptable and before it is stored, so a
    // failure leaves the entry unchanged.
    if (!TryKeepMatchPace(call.player, "tournamentScore", shortest)) return std::nullopt;

    scores.push_back(score);
    SaveEntry(call, *entry);
    return "ok";
}

/// Everybody who has scored in a live tournament gets its bag.
const protocol::Rewardbag* BagFor(const Call& call, const Entry& entry) {
    const TournamentTerms& terms = entry.instance.definition.terms;
    // Places count from 1 and bags from 0, so second place in a ticket tournament takes bag 1.
    // HasBag must approve the index before lootbox_rewards is read with it.
    const int index = entry.instance.definition.isLive ? 0 : entry.record.position - 1;
    return terms.HasBag(index) ? call.data.FindBag(terms.lootbox_rewards[index]) : nullptr;
}

protocol::TournamentRewardModel PayPlace(Player& player, const Entry& entry) {
    const TournamentTerms& terms = entry.instance.definition.terms;
    // The scale is taken before the xp below is added, so this reward cannot raise its own scale.
    const int index = entry.record.position - 1, scale = ScaleFor(player, entry.instance.definition);
    protocol::TournamentRewardModel reward;
    reward.xp = terms.GetXpReward(index, scale);
    reward.coins = terms.GetScReward(index, scale);
    reward.gems = terms.GetHcReward(index);
    protocol::ProfileRecord profile = player.Profile();
    profile.xp = CappedSum(profile.xp, reward.xp);
    player.SetProfile(profile);
    player.Earn(protocol::Currency::Coins, reward.coins);
    player.Earn(protocol::Currency::Gems, reward.gems);
    return reward;
}

void AwardTrophy(Player& player, const Entry& entry) {
    const Trophy won{entry.instance.definition.id, entry.record.position};
    if (won.position > LastPodiumPlace) return;
    auto trophies = player.UserData<std::vector<Trophy>>("trophies");
    const auto known = std::ranges::find_if(trophies, [&](const Trophy& trophy) {
        return trophy.tournament_id == won.tournament_id && trophy.position == won.position;
    });
    // A new trophy is added with count 0 and raised to 1 in the same step; a second win of the
    // same place takes the stored one from 1 to 2.
    ++(known == trophies.end() ? trophies.emplace_back(won) : *known).count;
    player.SetUserData("trophies", trophies);
}

std::optional<protocol::Paid<protocol::TournamentRewardModel>> ClaimTournamentReward(Call& call,
                                                                                     const Argument& argument) {
    std::optional<Entry> entry = FindOwnEntry(call.player, argument["player_tournament_id"].Text());
    if (!entry || !entry->IsOwedAReward()) return std::nullopt;
    // The claim is marked and saved before anything is paid, so the entry already stands as
    // claimed when the rewards go out.
    entry->record.reward_claimed = true;
    SaveEntry(call, *entry);
    if (!entry->instance.definition.isLive) AwardTrophy(call.player, *entry);

    protocol::Paid<protocol::TournamentRewardModel> reply{{}, PayPlace(call.player, *entry)};
    if (const protocol::Rewardbag* bag = BagFor(call, *entry)) reply.bag = {GrantBag(call.player, *bag), bag->Name};
    return reply;
}

const ServerFunction tournamentSubscription{protocol::functions::TournamentSubscription, TournamentSubscription,
                                            R"({"tournament_id": "rookie", "chargeKey": "1767000000000-1"})"};
const ServerFunction addPlayerTournamentScore{protocol::functions::AddPlayerTournamentScore, AddPlayerTournamentScore,
                                              R"({"score": 90, "player_tournament_id": "000000000000000000000001"})"};
const ServerFunction claimTournamentReward{protocol::functions::ClaimTournamentReward, ClaimTournamentReward,
                                           R"({"player_tournament_id": "000000000000000000000001"})"};

} // namespace

} // namespace nd::service
