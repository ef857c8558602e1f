/*
 * Keeps the last reported statistics and turns graded hits into precision figures, first as a
 * share per run, then as a percentage over many challenges.
 */
#include "game/data/statistic_manager.h"

#include "game/tricks/data/movement_types.h"

namespace QovGameLogic {
namespace {

float PrecisionOf(BallHitRange grade) {
    switch (grade) {
        case BallHitRange::Perfect: return 1;
        case BallHitRange::Excelent: return 0.66f;
        case BallHitRange::Good: return 0.33f;
        default: return 0;
    }
}

} // namespace

void StatisticManager::SetStatistic(std::string_view statistic) {
    m_statistic = ParseRecord<Statistic>(statistic).value_or(m_statistic);
}

float StatisticManager::CalculatePrecision(const std::vector<int>& mementos) {
    float sum = 0;
    for (const int grade : mementos) sum += PrecisionOf(static_cast<BallHitRange>(grade));
    // Grades Perfect and Good give (1 + 0.33) / 2 = 0.665. An empty list has the sum 0 and so
    // never reaches the division.
    return sum > 0 ? sum / static_cast<float>(mementos.size()) : 0;
}

float StatisticManager::CalculatePrecisionPercentage(float precision, float totalChallenges) {
    return totalChallenges > 0 ? precision / totalChallenges * 100 : 0;
}

} // namespace QovGameLogic
