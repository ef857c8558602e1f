#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct GraphicsPower {
    int shaderLevel = 30;
    int processorCount = 1;
    int graphicsMegabytes = 256;
};

/// How many megapixels the device can be expected to fill in a second.
[[nodiscard]] int FillBudget(const GraphicsPower& power);
/// The best level, up to `currentLevel`, whose cost for a screen of that many megapixels stays under the budget.
[[nodiscard]] int ChooseQualityLevel(float screenMegapixels, int budget, int currentLevel);

} // namespace QovGameLogic
