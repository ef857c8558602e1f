#pragma once

#include "game/prelude.h"

#include "game/characters/locations/scenery/set_builder.h"

/// Pieces that several sceneries share.
namespace QovGameLogic::Props {

/// Where something hangs in the sky: degrees to the right of straight ahead, and above the horizon.
using SkyPlace = Vec2;

void Stars(SetBuilder& set, float lowestDegrees);
void Sun(SetBuilder& set, SkyPlace place, float radiusDegrees, Fill fill, Color halo);
void Moon(SetBuilder& set, SkyPlace place, float radiusDegrees);
/// The given clouds, and more of their kind to either side.
void Clouds(SetBuilder& set, const std::vector<SkyPlace>& places, Color color);

struct SkylineStyle {
    float distance;
    /// The range of the roofs' heights, and of the houses' widths.
    Vec2 roofs, widths;
    /// The height at which the walls have faded to `fill.bottom`.
    float base;
    Fill fill;
    Color window = Color::Clear();
    float litShare = 0.34f;
};
void Skyline(SetBuilder& set, const SkylineStyle& style);

/// The points of a rope that sags between two ends.
std::vector<Vec2> Sag(Vec2 from, Vec2 to, float drop, int steps);
/// A cable hung with coloured bulbs, which glow at night.
void StringLights(SetBuilder& set, const Flat& flat, Vec2 from, Vec2 to, float drop);
/// A lamp on a post that stands on the floor at x, z.
void LampPost(SetBuilder& set, Vec2 place, float height, Color iron);

/// The painted box and the circle that the star stands in.
void CourtLines(SetBuilder& set, Color paint, Fill circle);
/// The shade at the foot of the back wall and, at night, a pool of light round the star.
void FloorLight(SetBuilder& set, Color pool);

} // namespace QovGameLogic::Props
