#pragma once

#include "game/prelude.h"

#include "protocol/statistic.h"

namespace QovGameLogic {

using protocol::Statistic;
using protocol::StatisticRequest;
namespace Enums {
using protocol::ResultTypes;
} // namespace Enums

/// The player's challenge statistics, as the service last reported them.
class StatisticManager {
public:
    /// A text that is no record changes nothing.
    static void SetStatistic(std::string_view statistic);
    static void SetStatistic(const Statistic& statistic) { m_statistic = statistic; }
    [[nodiscard]] static const Statistic& GetStatistic() { return m_statistic; }

    /// The precision of one run from its grades, from 0 to 1.
    [[nodiscard]] static float CalculatePrecision(const std::vector<int>& mementos);
    /// `precision` is the sum over all challenges.
    [[nodiscard]] static float CalculatePrecisionPercentage(float precision, float totalChallenges);

private:
    static inline Statistic m_statistic;
    static inline const StartState m_statisticAtStart{m_statistic};
};

} // namespace QovGameLogic
