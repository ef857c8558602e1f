/*
 * Rates a device's graphics power and picks the quality level that its screen can afford.
 */
#include "game/app/edition/quality_choice.h"

namespace QovGameLogic {

int FillBudget(const GraphicsPower& power) {
    int budget = power.shaderLevel < 10 ? 1000 : power.shaderLevel < 20 ? 1300 : power.shaderLevel < 30 ? 2000 : 3000;
    // Six cores, shader level 30 and 512 megabytes give 3000 * 3 * 2 = 18000.
    budget *= power.processorCount >= 6 ? 3 : power.processorCount >= 3 ? 2 : 1;
    if (power.graphicsMegabytes >= 512) return budget * 2;
    return power.graphicsMegabytes <= 128 ? budget / 2 : budget;
}

int ChooseQualityLevel(float screenMegapixels, int budget, int currentLevel) {
    constexpr std::array<float, 6> LevelCost = {5, 30, 80, 130, 200, 320};
    const int highest = std::min(currentLevel, static_cast<int>(LevelCost.size()) - 1);
    // Level 0 is never tested. At 2 megapixels and a budget of 500, level 4 costs 400 and level 5
    // costs 640, so 4 is the answer.
    int level = 0;
    while (level < highest && screenMegapixels * LevelCost[level + 1] < static_cast<float>(budget)) ++level;
    return level;
}

} // namespace QovGameLogic
