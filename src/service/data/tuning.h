#pragma once

#include "base/record.h"

namespace nd::service {

/// On average once every `seconds`, with up to `burst` at once.
struct Pace {
    int seconds = 1;
    int burst = 1;
    ND_FIELDS(seconds, burst)
};

/// content/service/tuning.json
struct Tuning {
    int energyMax = 0;
    int energyRechargeMinutes = 1;
    int topCardLevel = 0;
    /// The weekly event takes its challenges in turn.
    int weeklyChallenges = 1;
    int victoryXp = 0;
    /// The level from which the daily goals, and with them the season's points, are open.
    int dailyGoalsLevel = 1;
    float victoryReputation = 0;
    float defeatReputation = 0;
    /// How many results of matches may come at once; after them, each comes no sooner than its match could end.
    int matchBurst = 1;
    /// How fast a real player can finish a star's challenges for its card, and videos.
    Pace starChallengePace;
    Pace videoPace;
    ND_FIELDS(energyMax, energyRechargeMinutes, topCardLevel, weeklyChallenges, victoryXp, dailyGoalsLevel,
              victoryReputation, defeatReputation, matchBurst, starChallengePace, videoPace)
};

} // namespace nd::service
