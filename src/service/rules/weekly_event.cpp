/*
 * Keeps a score and the paid prizes of a player's recent weeks, and decides from them whether a
 * named prize may be claimed. FollowWeeklyProgress compares two writes of the progress and adds
 * the rise to the week that its challenge belongs to. TryClaimWeeklyPrize looks for the prize in a
 * week's challenge and marks its position as paid. Both work on a local copy of the tallies, and
 * nothing counts until SetPrivate stores it.
 */
#include "service/rules/weekly_event.h"

#include "service/frame/limits.h"
#include "service/rules/match_bounds.h"

namespace nd::service {

namespace {

using protocol::WeeklyChallenge;
using protocol::WeeklyPrize;
using protocol::WeeklyPrizeType;

/// What the service knows of one week.
struct WeekTally {
    std::int64_t week = -1;
    int score = 0;
    /// Positions in the challenge's list of prizes.
    std::vector<int> paid;
    ND_FIELDS(week, score, paid)
};

/// This week's and last week's.
using Tallies = std::vector<WeekTally>;

constexpr const char* TalliesKey = "weeklyEvent";

std::optional<WeeklyChallenge> ChallengeOf(const Context& context, std::int64_t week) {
    const Json& challenges = context.data.Table("weekly_event")["challenges"];
    const auto index = static_cast<std::size_t>(WeeklyChallengeId(context, week));
    // The tuned number of challenges can exceed the table's; such a week has no challenge and so
    // no prizes.
    if (index >= challenges.Size()) return std::nullopt;
    return TryFromJson<WeeklyChallenge>(challenges[index]);
}

std::optional<Prize> PrizeOf(const Context& context, const WeeklyPrize& prize) {
    using enum WeeklyPrizeType;
    if (prize.prizeType == Coins) return Prize{PrizeKind::Coins, prize.amount};
    if (prize.prizeType == Gems) return Prize{PrizeKind::Gems, prize.amount};
    if (const char* bag = protocol::WeeklyPrizeBag(prize.prizeType)) return Prize{.kind = PrizeKind::Bag, .id = bag};
    if (prize.prizeType != QovStar) return std::nullopt;
    for (const TrickFacts& trick : context.data.File().tricks) {
        // A star is claimed as the catalog item of its trick, so the actor is turned into the
        // trick's id.
        if (trick.star == prize.prizeActor) return Prize{.kind = PrizeKind::Item, .id = std::to_string(trick.id)};
    }
    return std::nullopt;
}

/// The tally of that week, made when missing; older weeks are forgotten.
WeekTally& TallyOf(Tallies& tallies, std::int64_t week) {
    // A claim asks for this week and then the last: in week 100, the call for 99 must not drop
    // 100. Entries may move here, so a reference from an earlier call no longer holds.
    std::erase_if(tallies, [week](const WeekTally& tally) { return tally.week < week - 1 || tally.week > week + 1; });
    const auto found = std::ranges::find(tallies, week, &WeekTally::week);
    if (found != tallies.end()) return *found;
    return tallies.emplace_back(WeekTally{.week = week});
}

/// The week, this one or the last, whose challenge the progress belongs to.
std::optional<std::int64_t> WeekOf(const Context& context, int challengeId) {
    const std::int64_t week = WeekNumber(context.now);
    for (const std::int64_t candidate : {week, week - 1}) {
        // This week is tried first and wins if both weeks share a number, as they do with a single
        // challenge.
        if (WeeklyChallengeId(context, candidate) == challengeId) return candidate;
    }
    return std::nullopt;
}

} // namespace

int WeeklyChallengeId(const Context& context, std::int64_t week) {
    const std::int64_t count = context.data.Tuned().weeklyChallenges;
    // The remainder of a negative week is not positive in C++: with 5 challenges, week -1 gives
    // -1, and adding 5 makes it 4. The count must not be zero.
    return static_cast<int>((week % count + count) % count);
}

void FollowWeeklyProgress(Player& player, std::string_view previous, std::string_view next) {
    const Context& context = player.Surroundings();
    const std::optional<protocol::WeeklyScore> now = ParseRecord<protocol::WeeklyScore>(next);
    if (!now) return;
    const std::optional<std::int64_t> week = WeekOf(context, now->ChallengeID);
    if (!week) return;
    // A new progress starts from nothing.
    const std::optional<protocol::WeeklyScore> before = ParseRecord<protocol::WeeklyScore>(previous);
    // Going from 300 to 500 in one challenge counts 200; 500 under a new challenge's id counts
    // from 0.
    const std::int64_t start = before && before->ChallengeID == now->ChallengeID ? before->Score : 0;
    // Wide enough that a score written at either end of the range cannot wrap round into a rise.
    const std::int64_t rise = std::min<std::int64_t>(now->Score - start, HighestMatchScore(player));
    // The rise is tested first, so a repeated or lowered score never reaches the pace check.
    if (rise <= 0 || !TryKeepMatchPace(player, "weeklyScore", ShortestMatch(player))) return;

    auto tallies = player.Private<Tallies>(TalliesKey);
    WeekTally& tally = TallyOf(tallies, *week);
    tally.score = CappedSum(tally.score, static_cast<int>(rise));
    player.SetPrivate(TalliesKey, tallies);
}

bool TryClaimWeeklyPrize(Player& player, const Prize& prize) {
    const Context& context = player.Surroundings();
    auto tallies = player.Private<Tallies>(TalliesKey);
    const std::int64_t thisWeek = WeekNumber(context.now);
    for (const std::int64_t week : {thisWeek, thisWeek - 1}) {
        WeekTally& tally = TallyOf(tallies, week);
        const std::optional<WeeklyChallenge> challenge = ChallengeOf(context, week);
        if (!challenge) continue;
        for (int position = 0; position < static_cast<int>(challenge->prizes.size()); ++position) {
            const WeeklyPrize& offered = challenge->prizes[position];
            // Payment is kept by position, so two equal prizes in one challenge can each be
            // claimed once. An offer for which PrizeOf gives nothing matches no claim.
            if (offered.TotalScore > static_cast<float>(tally.score) || std::ranges::count(tally.paid, position) != 0 ||
                PrizeOf(context, offered) != prize) {
                continue;
            }
            // Stored before the claim succeeds, so a repeat of it finds this position taken.
            tally.paid.push_back(position);
            player.SetPrivate(TalliesKey, tallies);
            return true;
        }
    }
    return false;
}

} // namespace nd::service
