#include "driver/command.h"
#include "game/backend/client/service_client.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "protocol/player_season.h"
#include "protocol/wire.h"

namespace QovGameLogic::driving {
namespace {

using Goals = DailyChallengeController;

/// The day's draw is the game's to make, so a script that needs certain goals names them. Named before the level of
/// the goals, they are the ones that the level brings.
void GoalsCommand(Driver& driver, Words& words) {
    driver.Until("the goals' catalogue", [] { return Goals::baseTaskList.has_value(); });
    std::vector<TaskData> chosen;
    while (!words.IsEmpty()) {
        const std::string name = words.Next();
        const auto goal = std::ranges::find(*Goals::baseTaskList, name, &TaskData::Name);
        if (goal == Goals::baseTaskList->end()) throw Failure{"the catalogue has no goal " + name};
        chosen.push_back(*goal);
    }
    Goals::taskList = std::move(chosen);
    Goals::SaveChallenges();
}

int ClaimedSeasonPrizes() {
    if (!ServiceClient::IsLoggedIn()) return 0;
    const Json reply = ServiceClient::Exchange(protocol::FunctionPath("GetPlayerSeason"), Json());
    const auto records = TryFromJson<protocol::AddSeasonPrizeResult>(reply["result"]);
    int claimed = 0;
    for (const protocol::PlayerSeason& season : records ? records->PlayerPrizes : std::vector<protocol::PlayerSeason>{})
        claimed += static_cast<int>(std::ranges::count(season.Prizes, true, &protocol::PlayerSeasonReward::IsRewarded));
    return claimed;
}

void Report(Json& state) {
    state.Set("goals", static_cast<int>(std::ranges::count(Goals::taskList, true, &TaskData::Completed)));
    state.Set("seasonPrizes", ClaimedSeasonPrizes());
}

const CommandRegistration command{"goals", GoalsCommand};
const StateRegistration state{Report};

} // namespace
} // namespace QovGameLogic::driving
