#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The designers' tuning of the combo bar.
struct ComboData {
    int Bars = 10;
    // The items that each grade fills.
    int BarsFilledGood = 1;
    int BarsFilledExcelent = 2;
    int BarsFilledPerfect = 3;
    /// The x of the bar's middle, in and out of view.
    float InPositionX = 88;
    float OutPositionX = -140;
    Ease BarAnimationCurve = Ease::OutBack;
    /// Seconds.
    float AnimationSpeed = 0.3f;
};

} // namespace QovGameLogic
