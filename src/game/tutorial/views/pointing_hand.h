#pragma once

#include <array>

#include "game/prelude.h"

namespace QovGameLogic {

/// Marks the picture of a hand that shows where to tap, so that what it hides can be found.
class PointingHand : public Component {
public:
    /// What the finger and the palm of a hand drawn in that box fill, its clear margins left out. A hand turned upside
    /// down, as one that points from above, fills them mirrored.
    [[nodiscard]] static std::array<Bounds2, 2> Ink(const Bounds2& box, bool upsideDown);
    /// Those of this hand as it stands on the screen.
    [[nodiscard]] std::array<Bounds2, 2> Ink() const;
};

} // namespace QovGameLogic
