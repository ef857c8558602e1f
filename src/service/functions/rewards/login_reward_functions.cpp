#include "service/frame/server_function.h"
#include "service/rules/prize_claims.h"

namespace nd::service {

namespace {

/// The game counts the days of a run from its start, as the service does, on a clock of its own that may be this far
/// off. A day's claim is no sooner: a tolerance as wide as the time zones would let two days be claimed within hours.
constexpr std::int64_t FurthestBehind = Hour;
constexpr std::int64_t FurthestAhead = Hour;
constexpr const char* PausedUntilKey = "loginRewardPausedUntil";

const Json& Calendar(const Call& call) {
    return call.data.TitleData("loginRewardPrizes_v2");
}

/// Counted from 0.
int DayOfRun(const protocol::ProfileRecord& profile, std::int64_t time) {
    return static_cast<int>(std::max<std::int64_t>(0, time - profile.loginRewardTimeStamp) / Day);
}

void AddPrizes(std::vector<Prize>& prizes, const Json& reward) {
    const std::string type = reward["type"].AsString();
    if (type == "coin") prizes.push_back({PrizeKind::Coins, reward["amount"].AsInt()});
    if (type == "gem") prizes.push_back({PrizeKind::Gems, reward["amount"].AsInt()});
    if (type == "bag") prizes.push_back({.kind = PrizeKind::Bag, .id = reward["bagType"].AsString()});
    for (const Json& star : reward["ids"].Items()) prizes.push_back({.kind = PrizeKind::Item, .id = star.Text()});
}

/// Marks today's reward as claimed and leaves it owing: the game asks for the prize itself next. Answers the new count
/// of days, or nothing when no reward is due.
std::optional<int> UpdateLoginReward(Call& call) {
    protocol::ProfileRecord profile = call.player.Profile();
    const int earliest = std::max(profile.loginRewardDayCount, DayOfRun(profile, call.now - FurthestBehind));
    const int latest =
        std::min(DayOfRun(profile, call.now + FurthestAhead), static_cast<int>(Calendar(call).Size()) - 1);
    if (earliest > latest || call.now < call.player.Private<std::int64_t>(PausedUntilKey)) return std::nullopt;

    std::vector<Prize> prizes;
    for (int day = earliest; day <= latest; ++day) AddPrizes(prizes, Calendar(call)[day]["reward"]);
    OweOneOf(call.player, prizes);

    // Not a plain step: after a missed day that would leave today's reward open for a second claim.
    profile.loginRewardDayCount = std::max(profile.loginRewardDayCount, DayOfRun(profile, call.now)) + 1;
    call.player.SetProfile(profile);
    return profile.loginRewardDayCount;
}

/// Always begins a new run, because the game keeps asking until it gets one.
std::int64_t ResetLoginReward(Call& call) {
    protocol::ProfileRecord profile = call.player.Profile();
    const std::size_t day = DayOfRun(profile, call.now + FurthestAhead);
    const std::size_t claimed = profile.loginRewardDayCount;
    const bool runIsOver = day >= Calendar(call).Size() || day > claimed + 1;
    // Otherwise restarting would be a way to claim the first day's reward again and again.
    if (!runIsOver && claimed > 0) call.player.SetPrivate(PausedUntilKey, call.now + Day);

    profile.loginRewardDayCount = 0;
    profile.loginRewardTimeStamp = call.now;
    call.player.SetProfile(profile);
    return call.now;
}

const ServerFunction updateLoginReward{protocol::functions::UpdateLoginReward, UpdateLoginReward};
const ServerFunction resetLoginReward{protocol::functions::ResetLoginReward, ResetLoginReward};

} // namespace
} // namespace nd::service
