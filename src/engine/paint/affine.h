#pragma once

#include "engine/math/math.h"

namespace nd {

/// A flat transform, given by where it takes the two unit steps and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};

} // namespace nd
