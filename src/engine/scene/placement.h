#pragma once

#include "engine/math/math.h"

namespace nd {

/// Where a UI node's rectangle lies in its parent's. Fractions count from the bottom left, and y is up.
struct Placement {
    /// The part of the parent that the rectangle hangs on, as fractions. A point, or an area that it stretches with.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point of the rectangle that it scales and turns about, as a fraction.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the size of the anchor area.
    Vec2 size{0};

    /// The same rectangle with another pivot: the one that stays put when the size changes.
    [[nodiscard]] Placement Pivot(float x, float y) const;

    friend bool operator==(const Placement&, const Placement&) = default;
};

/// Placements as one reads them off a picture: each distance runs inward from the named edge, and a distance from
/// the centre runs right and down. The pivot is the centre.
namespace Place {

[[nodiscard]] Placement Fill(float inset = 0);
[[nodiscard]] Placement Fill(float left, float top, float right, float bottom);

[[nodiscard]] Placement Centre(float width, float height);
[[nodiscard]] Placement Centre(float right, float down, float width, float height);
/// For the child of a layout, which decides the position.
[[nodiscard]] Placement Size(float width, float height);

[[nodiscard]] Placement TopLeft(float left, float top, float width, float height);
[[nodiscard]] Placement TopRight(float right, float top, float width, float height);
[[nodiscard]] Placement BottomLeft(float left, float bottom, float width, float height);
[[nodiscard]] Placement BottomRight(float right, float bottom, float width, float height);

/// Centred along the named edge.
[[nodiscard]] Placement Top(float top, float width, float height);
[[nodiscard]] Placement Bottom(float bottom, float width, float height);
[[nodiscard]] Placement Left(float left, float width, float height);
[[nodiscard]] Placement Right(float right, float width, float height);

/// As wide as the parent, less a margin on each side.
[[nodiscard]] Placement TopBand(float top, float height, float margin = 0);
/// As wide as the parent, less one margin on the left and another on the right.
[[nodiscard]] Placement TopBand(float top, float height, float left, float right);
[[nodiscard]] Placement BottomBand(float bottom, float height, float margin = 0);

} // namespace Place
} // namespace nd
