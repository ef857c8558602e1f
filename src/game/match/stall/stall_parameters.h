#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The designers' tuning of the stall bar.
struct StallParameters {
    Curve ballMovementCurve{{0, 0}, {0.5f, 0.5f}, {1, 1}};
    /// How far the bar leans, in degrees.
    float rotationAngle = 10;
    /// Each tilt takes half of this.
    float rotationDuration = 0.25f;
};

} // namespace QovGameLogic
