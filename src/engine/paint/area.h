#pragma once

#include "engine/math/math.h"

namespace nd {

/// A rectangle as the painter sees it: from its top left corner, with y running down.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    static Area Of(Vec2 size) { return {0, 0, size.x, size.y}; }
    static Area Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Corner() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    /// The point at these fractions of the width and the height.
    Vec2 At(float across, float down) const { return {x + width * across, y + height * down}; }
    Area Inset(float by) const { return Inset(by, by); }
    Area Inset(float sides, float ends) const { return {x + sides, y + ends, width - 2 * sides, height - 2 * ends}; }
    Area Moved(float right, float down) const { return {x + right, y + down, width, height}; }
};

} // namespace nd
