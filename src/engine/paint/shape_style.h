#pragma once

#include <array>
#include <initializer_list>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace nd {

/// One colour, or a gradient of evenly spaced colours from the top down: `{top, middle, bottom}`.
struct Fill {
    static constexpr int MostStops = 6;

    std::array<Color, MostStops> stops{};
    int count = 0;
    bool sideways = false;

    constexpr Fill() = default;
    constexpr Fill(Color color) : stops{color}, count(1) {}
    constexpr Fill(std::initializer_list<Color> colors) {
        for (const Color& color : colors) {
            if (count < MostStops) stops[count++] = color;
        }
    }
    /// A gradient from the left to the right.
    static constexpr Fill Across(std::initializer_list<Color> colors) {
        Fill fill(colors);
        fill.sideways = true;
        return fill;
    }

    /// The colour at a fraction of the way.
    Color At(float fraction) const;
};

/// A blurred copy drawn behind a shape. With no drop it is a glow.
struct Shadow {
    Color color{0, 0, 0, 0};
    float drop = 0;
    /// How far the blur reaches to each side of the edge.
    float blur = 0;
};

struct ShapeStyle {
    Fill fill;
    /// Of a box's corners.
    float radius = 0;
    /// How far a box leans to the right for each point of height.
    float skew = 0;
    /// The width of a line that is centred on the edge.
    float border = 0;
    Color borderColor{0, 0, 0, 1};
    /// Softens the edge of a box, circle or ellipse by this much to each side.
    float blur = 0;
    /// Polygons cast none.
    Shadow shadow;
};

} // namespace nd
