/*
 * Draws the pieces that the sceneries have in common as shapes added to the caller's SetBuilder.
 * Things in the sky are placed and sized in degrees through InSky, while the rest use the set's
 * own units. Many details come from set.Roll, so a call that is added, dropped or moved changes
 * how later pieces of the same set turn out. Bulbs, lamps and the floor round the star gain glows
 * at night, through AsLight.
 */
#include "game/characters/locations/scenery/props.h"

#include "engine/render/shapes.h"

namespace QovGameLogic::Props {
namespace {

constexpr float EyeHeight = 1.4f;
constexpr float StarDistance = 190, SunDistance = 170, CloudDistance = 140;
constexpr Color Ink = Color::Hex(0x160E3A);
constexpr Color LampLight = Color::Hex(0xFFD98A);

/// A flat centred on a place in the sky, on which one unit is about one degree.
Flat InSky(SetBuilder& set, SkyPlace place, float distance) {
    // Scaling by the distance times one degree in radians keeps a size in degrees the same to the
    // eye however far away it is drawn: one unit is 3.32 at 190 and 2.44 at 140.
    return set.Facing(place.x, distance)
        .At({0, EyeHeight + distance * std::tan(Radians(place.y))}, distance * Radians(1));
}

void Cloud(const Flat& flat, Color color) {
    flat.RoundedRect({-5.5f, -0.75f}, {10, 1.5f}, 0.75f, color);
    flat.RoundedRect({-3.5f, -0.2f}, {5, 2}, 1, color);
    flat.RoundedRect({-1.2f, -1.5f}, {8, 1.2f}, 0.6f, color);
}

void SkylineWindows(SetBuilder& set, const Flat& wall, float width, float roof, const SkylineStyle& style) {
    const float unit = style.distance / 100;
    for (float y = roof - 3 * unit; y > style.base; y -= 2.5f * unit) {
        for (float x = -width / 2 + unit; x < width / 2 - 1.5f * unit; x += 1.7f * unit) {
            if (set.Roll() > style.litShare) continue;
            wall.Rect({x, y}, Vec2(0.8f, 1.2f) * unit, Lerp(style.fill.top, style.window, set.Roll(0.55f, 1)));
        }
    }
}

} // namespace

void Stars(SetBuilder& set, float lowestDegrees) {
    for (int i = 0; i < 190; ++i) {
        const SkyPlace place{set.Roll(-1, 1) * SetBuilder::HalfSweep, set.Roll(lowestDegrees, 42)};
        // Dims the stars towards the horizon: with lowestDegrees at 4, a star at 4 gets a third of
        // its brightness and one at 10 all of it.
        const float brightness = set.Roll(0.4f, 0.9f) * InverseLerp(lowestDegrees - 3, lowestDegrees + 6, place.y);
        const Color color = Color::White().WithAlpha(brightness);
        if (i % 12 == 0) {
            InSky(set, place, StarDistance).Star({0, 0}, 0.5f, color, 4, 0.28f);
        } else {
            InSky(set, place, StarDistance).Disc({0, 0}, set.Roll(0.06f, 0.13f), color, 5);
        }
    }
}

void Sun(SetBuilder& set, SkyPlace place, float radiusDegrees, Fill fill, Color halo) {
    const Flat flat = InSky(set, place, SunDistance);
    flat.Glow({0, 0}, Vec2(radiusDegrees * 1.5f + 6), halo);
    flat.Over().Disc({0, 0}, radiusDegrees, fill, 64);
}

void Moon(SetBuilder& set, SkyPlace place, float radiusDegrees) {
    Sun(set, place, radiusDegrees, {Color::Hex(0xC9C4FF), Color::Hex(0xFFF7EA)}, Color::Hex(0x9FB4FF, 0.75f));
    // Sun has put its disc one Over up, so the craters need two. Scaling by the radius lets each
    // crater be given in parts of it, as x, y and size.
    const Flat face = InSky(set, place, SunDistance).Over().Over().At({0, 0}, radiusDegrees);
    for (const Vec3 crater : {Vec3(-0.38f, 0.3f, 0.2f), Vec3(0.35f, -0.25f, 0.26f), Vec3(0.25f, 0.52f, 0.11f),
                              Vec3(-0.3f, -0.48f, 0.12f)}) {
        face.Disc(Vec2(crater), crater.z, Color::Hex(0x8F86E0, 0.28f));
    }
}

void Clouds(SetBuilder& set, const std::vector<SkyPlace>& places, Color color) {
    for (const SkyPlace& place : places) Cloud(InSky(set, place, CloudDistance), color);
    for (float degrees = 34; degrees < SetBuilder::HalfSweep; degrees += 17) {
        for (const float side : {-1.0f, 1.0f}) {
            const SkyPlace place{side * degrees, set.Roll(4, 16)};
            Cloud(InSky(set, place, CloudDistance).At({0, 0}, set.Roll(0.7f, 1.2f)), color);
        }
    }
}

void Skyline(SetBuilder& set, const SkylineStyle& style) {
    const float unit = style.distance / 100;
    bool setBack = false;
    for (float degrees = -SetBuilder::HalfSweep; degrees < SetBuilder::HalfSweep; setBack = !setBack) {
        const float width = set.Roll(style.widths.x, style.widths.y);
        const float roof = set.Roll(style.roofs.x, style.roofs.y);
        // The step is 6% shorter than the house, so neighbours overlap and leave no gap, and
        // setBack puts every other house one unit farther off to keep the overlaps at different
        // depths. A house 3 wide at 40 covers 4.3 degrees and moves on by 4.04.
        const float span = Degrees(width / style.distance) * 0.94f;
        const Flat wall = set.Facing(degrees + span / 2, style.distance + (setBack ? unit : 0));
        degrees += span;

        wall.Rect({-width / 2, style.base}, {width, roof - style.base}, style.fill);
        wall.Rect({-width / 2, style.base - style.distance}, {width, style.distance}, style.fill.bottom);
        // One roll decides both extras: about 45% of the roofs stay bare, 30% get the box and 25%
        // the box and the mast.
        const float crown = set.Roll();
        if (crown > 0.45f) wall.Rect({-width * 0.3f, roof}, {width * 0.55f, 1.6f * unit}, style.fill.top);
        if (crown > 0.75f) wall.Rect({0, roof}, {0.35f * unit, 5.5f * unit}, style.fill.top);
        if (style.window.a > 0) SkylineWindows(set, wall.Over(), width, roof, style);
    }
}

// Subtracts a parabola that is 0 at both ends and equals drop halfway; with a drop of 0.16 the
// rope hangs 0.12 low a quarter of the way along. It returns steps + 1 points, and steps must be
// at least 1 because it is the divisor.
std::vector<Vec2> Sag(Vec2 from, Vec2 to, float drop, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float along = 1.0f * i / steps;
        points.push_back(Lerp(from, to, along) - Vec2(0, drop * 4 * along * (1 - along)));
    }
    return points;
}

void StringLights(SetBuilder& set, const Flat& flat, Vec2 from, Vec2 to, float drop) {
    constexpr std::uint32_t Bulbs[] = {0xFFE9A8, 0xFF7396, 0xFFE9A8, 0x5CF5E4};
    // Makes one piece for each full 0.36 of distance, so the ends must be at least that far apart.
    // Ends 5.5 apart give 15 pieces and 14 bulbs, as the two end points carry none.
    const std::vector<Vec2> cable = Sag(from, to, drop, static_cast<int>(glm::distance(from, to) / 0.36f));
    flat.Line(cable, 0.014f, set.Pick(0x3B1F86, 0x120B38));
    for (std::size_t i = 1; i + 1 < cable.size(); ++i) {
        const Vec2 bulb = cable[i] - Vec2(0, 0.045f);
        flat.Over().Disc(bulb, 0.04f, Color::Hex(Bulbs[i % 4]), 10);
        if (set.IsNight()) flat.AsLight().Glow(bulb, Vec2(0.2f), Color::Hex(Bulbs[i % 4], 0.6f));
    }
}

// place.y is a depth: it is the z of the post and of the lantern's wall, and the second coordinate
// on the ground.
void LampPost(SetBuilder& set, Vec2 place, float height, Color iron) {
    const std::vector<Vec2> post{{0.075f, 0}, {0.07f, 0.3f}, {0.032f, 0.4f}, {0.022f, height - 0.06f}, {0.07f, height}};
    set.Solid(Shapes::Lathe(post, 8).Move({place.x, 0, place.y}), iron);
    const Flat lantern = set.Wall(place.y).At({place.x, height});
    lantern.Polygon({{-0.06f, 0}, {-0.11f, 0.24f}, {0.11f, 0.24f}, {0.06f, 0}}, set.Pick(0xE6FAFF, 0xFFF3C9));
    lantern.Polygon({{-0.15f, 0.24f}, {0, 0.36f}, {0.15f, 0.24f}}, iron);
    if (!set.IsNight()) return;
    lantern.Over().AsLight().Glow({0, 0.12f}, Vec2(0.75f), LampLight.WithAlpha(0.65f));
    set.Ground().Over().AsLight().Glow(place, {1.5f, 1.5f}, LampLight.WithAlpha(0.3f));
}

void CourtLines(SetBuilder& set, Color paint, Fill circle) {
    constexpr float HalfWidth = 1.42f, Back = 2.45f, Front = -6, Radius = 0.84f;
    const Flat floor = set.Ground().Over();
    const Color faint = paint.WithAlpha(paint.a * 0.5f);
    floor.Line({{-HalfWidth, Front}, {-HalfWidth, Back}, {HalfWidth, Back}, {HalfWidth, Front}}, 0.04f, faint);
    // The right arc runs from -90 to 90 degrees and the left one from 90 to 270, so both bulge
    // away from the box.
    for (const float side : {-1.0f, 1.0f})
        floor.Ring({side * HalfWidth, -0.6f}, 2.2f, 0.04f, faint, Vec2(-90, 90) + (side < 0 ? 180.0f : 0.0f));
    floor.Disc({0, 0.1f}, Radius, circle, 60);
    floor.Ring({0, 0.1f}, Radius, 0.028f, paint);
}

void FloorLight(SetBuilder& set, Color pool) {
    constexpr float ShadeDepth = 0.8f, HalfWidth = SetBuilder::FloorHalfWidth;
    const Flat floor = set.Ground().Over();
    // On the ground a fill's top is its far edge, so the shade grows from nothing to 0.35 at
    // FloorBack.
    floor.Rect({-HalfWidth, SetBuilder::FloorBack - ShadeDepth}, {HalfWidth * 2, ShadeDepth},
               {Ink.WithAlpha(0), Ink.WithAlpha(0.35f)});
    if (set.IsNight()) floor.AsLight().Glow({0, 0.3f}, {1.7f, 1.7f}, pool);
}

} // namespace QovGameLogic::Props
