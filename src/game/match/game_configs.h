#pragma once

#include "game/prelude.h"

#include "game/match/rules/scoring.h"

namespace QovGameLogic {

/// The designers' tuning of a match.
struct GameConfigs : Multipliers {
    /// Of the camera at rest, in degrees.
    static constexpr float FieldOfView = 60;

    /// The shares of a swipe's time, after its hint, within which it is Perfect and Excelent.
    float swipePerfectRange = 0.2f;
    float swipeExcelentRange = 0.6f;
    /// The share by which the grid's colour turns ahead of the grade, and how fast it turns.
    float swipeTransitionRange = 0.05f;
    float colorTransactionSpeed = 4;

    // The easing of slow motion and of the camera's zoom.
    Curve easeInCurve{{0, 0}, {0.5f, 0.25f}, {1, 1}};
    Curve easeOutCurve{{0, 0}, {0.5f, 0.75f}, {1, 1}};
    Curve slowInCurve{{0, 0}, {0.3f, 0.7f}, {1, 1}};
    Curve slowOutCurve{{0, 0}, {0.2f, 0.1f}, {0.8f, 0.9f}, {1, 1}};
};

} // namespace QovGameLogic
