#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the daily goals. This is only what the daily reset and the match ask of them.
class DailyChallengeController {
public:
    static constexpr const char* DAILY_CHALLENGES = "dailyChallenges";

    static void RandomizeDailyChallengeTasks() {}
    static void TaskCompletion(const std::string& /*taskIdentifier*/, int /*quantity*/) {}
    static void TaskCompletion(const std::map<std::string, int>& /*progress*/) {}
};

} // namespace QovGameLogic
