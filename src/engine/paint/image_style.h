#pragma once

#include "engine/math/color.h"

namespace nd {

/// How a picture meets an area of another shape.
enum class ImageFit { Contain, Cover, Stretch };
/// The way in which a partly filled picture grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise };

struct ImageStyle {
    Color tint{1, 1, 1, 1};
    ImageFit fit = ImageFit::Contain;
    /// Rounds the corners; half the side or more gives a disc.
    float radius = 0;
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
};

} // namespace nd
