/*
 * Keeps a player's match totals and moves the player along the training goals. A reported result
 * is read and bounded, then held to the pace of real matches, and only then added to the stored
 * totals and passed on to the player's scores. Training progress lives in the profile and leaves
 * those totals alone.
 */
#include "protocol/statistic.h"
#include "service/data/statistics.h"
#include "service/frame/server_function.h"
#include "service/rules/match_bounds.h"

namespace nd::service {

namespace {

using protocol::ResultTypes;

// The argument is a string that itself holds JSON, so it is parsed a second time and wrapped again
// to get the same checks as a direct argument.
protocol::StatisticRequest ReadResult(const Call& call, const Argument& argument) {
    const std::optional<Json> record = Json::TryParse(argument.Text());
    if (!record) argument.Reject("must hold JSON");
    const Argument result{*record};
    // A precision is a sum of rounded fractions, and can come out a hair above 1.
    constexpr double HighestPrecision = 1.001;
    return {result["ResultType"].Enum<ResultTypes>(),
            static_cast<float>(result["Precision"].Number(0, HighestPrecision)),
            result["Score"].Int(0, HighestMatchScore(call.player))};
}

protocol::Statistic UpdateStatistic(Call& call, const Argument& argument) {
    const protocol::StatisticRequest result = ReadResult(call, argument);
    auto totals = call.player.UserData<protocol::Statistic>("statistic");
    // A result that comes too soon is no error: the caller gets the stored totals back unchanged.
    if (!TryKeepMatchPace(call.player, "statistic", ShortestMatch(call.player))) return totals;

    ++totals.TotalChallenges;
    if (result.ResultType == ResultTypes::Win) ++totals.ChallengeVictories;
    if (result.ResultType == ResultTypes::Draw) ++totals.ChallengeDraws;
    totals.TotalScore = CappedSum(totals.TotalScore, result.Score);
    // A sum, not a mean: matches of 0.5 and 0.7 add 1.2 here and 2 to TotalChallenges.
    totals.Precision += result.Precision;

    call.player.SetUserData("statistic", totals);
    call.player.SetScore(Statistics::TotalScore, totals.TotalScore);
    call.player.SetScore(Statistics::TotalVictories, totals.ChallengeVictories);
    call.player.RaiseScore(Statistics::AllTimeBest, result.Score);
    call.player.RaiseScore(Statistics::WeeklyBest, result.Score);
    return totals;
}

/// Moves on to the next training goal when the score meets the current one, and answers the training level.
int CheckPracticeReward(Call& call, const Argument& argument) {
    const int score = argument.Int(0, HighestMatchScore(call.player));
    const Json& goals = call.data.TitleData("gameSettings")["practiceAchievements"];
    protocol::ProfileRecord profile = call.player.Profile();
    const std::size_t level = profile.practiceLevel;
    // Levels count from 1: with three goals, level 1 is held to goals[0] and level 2 to goals[1],
    // and level 3 is the last.
    if (level < goals.Size() && score >= goals[level - 1].AsInt()) {
        ++profile.practiceLevel;
        call.player.SetProfile(profile);
    }
    return profile.practiceLevel;
}

const ServerFunction updateStatistic{protocol::functions::UpdateStatistic, UpdateStatistic,
                                     R"("{\"ResultType\": 1, \"Precision\": 0.5, \"Score\": 120}")"};
const ServerFunction checkPracticeReward{protocol::functions::CheckPracticeReward, CheckPracticeReward, "200"};

} // namespace
} // namespace nd::service
