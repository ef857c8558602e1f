#include "base/text.h"
#include "protocol/leaderboard.h"
#include "protocol/look.h"
#include "service/data/statistics.h"
#include "service/frame/limits.h"
#include "service/routes/direct_calls.h"
#include "service/rules/match_bounds.h"

namespace nd::service {

namespace {

constexpr int LongestPage = 100;
/// A page is found by walking down from the top, so its depth is bounded.
constexpr int DeepestStart = 10000;
constexpr std::size_t MostUpdates = 8;

protocol::PublicProfile PublicProfileOf(const Account& account, const protocol::ProfileRecord& profile) {
    return {Player::NameOf(account),
            account.avatarUrl,
            {{Statistics::Level, profile.level}},
            profile.cosmeticProfile.empty() ? protocol::DefaultLook : profile.cosmeticProfile};
}

Json Rank(const Context& context, std::span<const Score> scores, int position) {
    protocol::LeaderboardResult result;
    for (const Score& score : scores) {
        const Player player{context, score.player};
        const Account account = player.GetAccount();
        const protocol::PublicProfile profile = PublicProfileOf(account, player.Profile());
        result.Leaderboard.push_back({account.id, profile.DisplayName, position++, score.value, profile});
    }
    return ToJson(result);
}

/// A player with no stored profile shows its defaults, as Player::Profile gives them.
Json Rank(std::span<const ShownScore> page, int position) {
    protocol::LeaderboardResult result;
    for (const ShownScore& shown : page) {
        const protocol::PublicProfile profile = PublicProfileOf(
            shown.account, ParseRecord<protocol::ProfileRecord>(shown.data).value_or(protocol::ProfileRecord{}));
        result.Leaderboard.push_back({shown.account.id, profile.DisplayName, position++, shown.score.value, profile});
    }
    return ToJson(result);
}

protocol::LeaderboardRequest ReadPage(const Argument& argument) {
    const protocol::LeaderboardRequest usual;
    return {argument["statistic"].Text(), argument["start"].IntOr(usual.start, 0, DeepestStart),
            argument["count"].IntOr(usual.count, 1, LongestPage)};
}

} // namespace

/// The best value that one more match can give this board, and whether more is refused or only not counted. A champion
/// total is a sum of best scores, of which one match betters one: a game that has played champion matches offline
/// catches up a match at a time.
struct Reach {
    int highest = 0;
    int counted = 0;
};

/// A best is of any match; a champion total rises by champion challenges alone.
int ShortestOfBoard(const Call& call, std::string_view statistic) {
    using namespace Statistics;
    const bool isBest = statistic == AllTimeBest || statistic == WeeklyBest;
    return isBest ? ShortestMatch(call.player) : ShortestChampionMatch(call.player);
}

Reach ReachOf(Call& call, std::string_view statistic, int now) {
    using namespace Statistics;
    if (statistic == AllTimeBest || statistic == WeeklyBest) {
        const int highest = HighestMatchScore(call.player);
        return {highest, highest};
    }
    return {HighestChampionTotal(call.data), CappedSum(now, HighestChampionScore(call.player))};
}

void Raise(Call& call, const std::string& statistic, const Argument& value) {
    const int now = call.Scores().Get(statistic, call.player.Row()).value_or(0);
    const Reach reach = ReachOf(call, statistic, now);
    const int raised = value.Int(0, INT32_MAX);
    if (raised > reach.highest) value.Reject(Format("is more than the game can score, {}", reach.highest));
    // Only ever raised, so that a reinstalled game cannot wipe its player's place.
    if (raised <= now) return;
    if (!TryKeepMatchPace(call.player, "board/" + statistic, ShortestOfBoard(call, statistic)))
        throw ServiceError(ErrorCode::TooFast, "No match ends so soon after the last", statistic);
    call.player.SetScore(statistic, std::min(raised, reach.counted));
}

Json DirectCalls::UpdateStatistics(Call& call, const Argument& argument) {
    using namespace Statistics;
    for (const Argument& update : argument["statistics"].List(MostUpdates)) {
        Raise(call, update["StatisticName"].OneOf({Champions, SpectacleChampions, AllTimeBest, WeeklyBest}),
              update["Value"]);
    }
    return Json::Object();
}

Json DirectCalls::Leaderboard(Call& call, const Argument& argument) {
    const protocol::LeaderboardRequest page = ReadPage(argument);
    return Rank(call.Scores().ShownPage(page.statistic, page.start, page.count, "profile"), page.start);
}

Json DirectCalls::FriendsLeaderboard(Call& call, const Argument& argument) {
    const protocol::LeaderboardRequest page = ReadPage(argument);
    std::vector<PlayerRow> circle = call.Accounts().FriendsOf(call.player.Row());
    circle.push_back(call.player.Row());

    std::vector<Score> scores;
    for (const PlayerRow row : circle) {
        if (const std::optional<int> value = call.Scores().Get(page.statistic, row)) scores.push_back({row, *value});
    }
    std::ranges::stable_sort(scores, std::greater{}, &Score::value);
    scores.resize(std::min<std::size_t>(scores.size(), page.start + page.count));
    return Rank(call, std::span(scores).subspan(std::min<std::size_t>(scores.size(), page.start)), page.start);
}

/// A player with nothing on the board yet stands on it with nothing, in the place under all who have more, so that a
/// new player sees where the board starts them.
Json DirectCalls::OwnPlace(Call& call, const Argument& argument) {
    const std::string statistic = argument["statistic"].Text();
    const Score own{call.player.Row(), call.Scores().Get(statistic, call.player.Row()).value_or(0)};
    return Rank(call, {&own, 1}, call.Scores().CountAbove(statistic, own.value));
}

Json DirectCalls::Friends(Call& call, const Argument&) {
    protocol::FriendsResult result;
    for (const PlayerRow row : call.Accounts().FriendsOf(call.player.Row())) {
        const Player other{call, row};
        const service::Account account = other.GetAccount();
        result.Friends.push_back({account.id, Player::NameOf(account), PublicProfileOf(account, other.Profile())});
    }
    return ToJson(result);
}

} // namespace nd::service
