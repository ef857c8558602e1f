/*
 * Measures how far a point lies from simple shapes, for Brush::Fill to turn into cover. Segment
 * gives a plain distance, never negative, so a line gets its width when the caller subtracts half
 * of it.
 */
#include "game/characters/textures/brush.h"

namespace QovGameLogic::distance {

// Exact for a circle, an estimate for other ovals.
float Oval(Vec2 point, Vec2 centre, Vec2 radii) {
    return (std::hypot((point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y) - 1) *
           std::min(radii.x, radii.y);
}

float Segment(Vec2 point, Vec2 from, Vec2 to) {
    const float runX = to.x - from.x, runY = to.y - from.y;
    const float x = point.x - from.x, y = point.y - from.y;
    // The clamp stops at the ends of the segment, which must not coincide, or this divides by
    // zero.
    const float share = Clamp01((x * runX + y * runY) / (runX * runX + runY * runY));
    return std::hypot(x - runX * share, y - runY * share);
}

float Star(Vec2 point, float radius) {
    const float reach = std::hypot(point.x, point.y);
    if (reach > 2 * radius) return reach - radius;
    // Folds the five points onto half of one, so a single edge describes the star.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * Pi / 5));
    return (reach * (std::cos(angle) + 2 * std::sin(angle)) - radius) / std::sqrt(5.0f);
}

float Between(float value, float least, float most) {
    return std::max(least - value, value - most);
}

float Stripes(float value, float period) {
    // With a period of 4 the stripe reaches from -1 to 1: 0 gives -1, 1 gives 0 and 2 gives 1.
    return std::abs(std::remainder(value, period)) - period / 4;
}

} // namespace QovGameLogic::distance
