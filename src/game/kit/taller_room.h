#pragma once

#include <algorithm>

#include "engine/core/screen_shape.h"

namespace QovGameLogic::kit {

/// How a window drawn for the drawn shape takes the points that a taller screen adds inside its safe insets.
struct TallerRoom {
    /// What its picture grows by in height.
    float growth = 0;
    /// What each of its gaps widens by.
    float gap = 0;
};

/// The points that a screen taller than the drawn one adds inside its safe insets.
[[nodiscard]] inline float AddedHeight() {
    return std::max(ScreenShape::SafeHeight() - ScreenHeight, 0.0f);
}

/// The picture grows by `share` of the added points, up to `most`, and what is left widens `gaps` gaps alike, so
/// that the window fills the taller room with no band of bare backdrop.
[[nodiscard]] inline TallerRoom ShareTallerRoom(float share, float most, int gaps) {
    const float added = AddedHeight();
    const float growth = std::min(added * share, most);
    return {.growth = growth, .gap = (added - growth) / static_cast<float>(gaps)};
}

} // namespace QovGameLogic::kit
