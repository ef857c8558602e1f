#pragma once

#include "base/record.h"

namespace nd::protocol {

ND_ENUM(ResultTypes, Loss, Win, Draw);

/// The user data "statistic": the sums over every challenge that the player has answered.
struct Statistic {
    int ChallengeVictories = 0;
    int ChallengeDraws = 0;
    int TotalChallenges = 0;
    int TotalScore = 0;
    /// A sum like the others: divide by TotalChallenges for the average.
    float Precision = 0;
    ND_FIELDS(ChallengeVictories, ChallengeDraws, TotalChallenges, TotalScore, Precision)
    bool operator==(const Statistic&) const = default;
};

/// The argument of "UpdateStatistic", sent as one JSON text.
struct StatisticRequest {
    ResultTypes ResultType = ResultTypes::Loss;
    float Precision = 0;
    int Score = 0;
    ND_FIELDS(ResultType, Precision, Score)
};

} // namespace nd::protocol
