#pragma once

#include "game/prelude.h"

#include "engine/math/color.h"

namespace QovGameLogic {

/// Works out the colour of one pixel. Shapes are given as signed distances (negative inside), which is what lets their
/// edges be smooth.
struct Brush {
    /// The pixel's place on its panel, and its size in the same units.
    Vec2 at{0};
    float pixel = 1;
    Color color;

    void Fill(Color paint, float distance) {
        const float cover = 0.5f - distance / pixel;
        if (cover > 0) color = Lerp(color, paint, cover);
    }
};

namespace distance {

float Oval(Vec2 point, Vec2 centre, Vec2 radii);
float Segment(Vec2 point, Vec2 from, Vec2 to);
/// A five-pointed star around the origin, one point up.
float Star(Vec2 point, float radius);
float Between(float value, float least, float most);
/// Stripes as wide as their gaps, one of them centred on 0.
float Stripes(float value, float period);

} // namespace distance
} // namespace QovGameLogic
