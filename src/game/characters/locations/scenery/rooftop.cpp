/*
 * Builds the rooftop set at sunset or by moonlight. BuildRooftop starts with the sky and the city,
 * on flats turned to the viewer, and goes on to solids and walls placed directly in x, y and z.
 * The floor is y = 0 high above the city, so the houses' bases and most of their roofs have
 * negative heights. The ventilator takes its place and its fans from RooftopVentilator, so these
 * are changed there.
 */
#include "engine/render/shapes.h"
#include "game/characters/locations/scenery/props.h"
#include "game/characters/locations/scenery/rooftop_ventilator.h"
#include "game/characters/locations/scenery/sets.h"

namespace QovGameLogic {
namespace {

constexpr float Back = SetBuilder::FloorBack, HalfWidth = SetBuilder::FloorHalfWidth;

Color Iron(const SetBuilder& set) {
    return set.Pick(0x3B1F86, 0x150D42);
}

void Sky(SetBuilder& set) {
    set.Sky({{{-13, set.Pick(0xFFD98A, 0xD9589F)},
              {-4, set.Pick(0xFF9A62, 0x7A35C9)},
              {5, set.Pick(0xF0559A, 0x3A22A0)},
              {14, set.Pick(0x7A35C9, 0x1F1568)},
              {24, set.Pick(0x2B1880, 0x0E0A33)}}});
    Props::Stars(set, set.IsNight() ? 3 : 12);
    if (set.IsNight()) {
        // Reaches from 6.1 down to -3.1 degrees, where the much nearer city can stand in front of
        // its lower part.
        Props::Moon(set, {-9, 1.5f}, 4.6f);
        Props::Clouds(set, {{-16, -1.2f}, {14, 4.5f}}, Color::Hex(0x4A2FB0));
        return;
    }
    Props::Sun(set, {2, 0.5f}, 9.2f, {Color::Hex(0xFFC46B), Color::Hex(0xFFF6C2)}, Color::Hex(0xFFD98A, 0.95f));
    // Each call of Clouds also adds clouds in its own colour to the sides, so the two calls mix
    // both colours there.
    Props::Clouds(set, {{-15.5f, 6.8f}}, Color::Hex(0xF273AE));
    Props::Clouds(set, {{14.5f, 4}}, Color::Hex(0xFF93A0));
}

void City(SetBuilder& set) {
    // The clear window colour at sunset draws no windows and takes no rolls for them, so the
    // nearer row comes out differently by day and by night.
    Props::Skyline(set, {.distance = 80,
                         .roofs = {-6.5f, 2.5f},
                         .widths = {4, 7.5f},
                         .base = -15,
                         .fill = {set.Pick(0xF58A8C, 0x8A3FB8), set.Pick(0xD9589F, 0x45269E)},
                         .window = set.IsNight() ? Color::Hex(0xD9A8F0) : Color::Clear(),
                         .litShare = 0.2f});
    Props::Skyline(set, {.distance = 40,
                         .roofs = {-4.6f, -1.2f},
                         .widths = {2, 4},
                         .base = -9,
                         .fill = {set.Pick(0xA2459F, 0x3D2290), set.Pick(0x7B35B0, 0x221462)},
                         .window = Color::Hex(0xFFD98A),
                         .litShare = set.IsNight() ? 0.55f : 0.32f});
}

void WaterTower(SetBuilder& set, Vec3 at) {
    const Color iron = Iron(set);
    const Flat frame = set.Wall(at.z).At(Vec2(at));
    frame.Line({{-0.55f, -3}, {-0.3f, 0}}, 0.06f, iron);
    frame.Line({{0.55f, -3}, {0.3f, 0}}, 0.06f, iron);
    // One stroke crosses from leg to leg, runs back and climbs again. Its lower corners at 0.38
    // lie on the legs, which have spread from 0.3 to 0.38 at that height.
    frame.Line({{-0.3f, 0}, {0.38f, -0.95f}, {-0.38f, -0.95f}, {0.3f, 0}}, 0.04f, iron);
    set.Solid(Shapes::Lathe({{0, 0}, {0.43f, 0}, {0.44f, 0.04f}, {0.44f, 1}}).Move(at), set.Pick(0x5B2FA6, 0x2A1A78));
    set.Solid(Shapes::Lathe({{0, 0.98f}, {0.54f, 0.98f}, {0.5f, 1.02f}, {0, 1.42f}}).Move(at), iron);
    for (const float y : {0.28f, 0.72f}) {
        set.Solid(Shapes::Lathe({{0.45f, y}, {0.45f, y + 0.04f}}).Move(at), set.Pick(0xB0608A, 0x5B45C0));
    }
}

void Parapet(SetBuilder& set) {
    set.Block({-HalfWidth, 0, Back}, {HalfWidth, 0.28f, Back + 0.2f},
              {set.Pick(0x35207F, 0x1A1154), set.Pick(0x4A2A9E, 0x2A1B7A)});
    set.Block({-HalfWidth, 0.28f, Back - 0.03f}, {HalfWidth, 0.32f, Back + 0.2f}, set.Pick(0xFF9484, 0x7A62E0));
    const Flat railing = set.Wall(Back + 0.12f);
    // The bars start at 0.3, inside the coping that ends at 0.32, so no gap shows. They cross the
    // rails on the same plane, which goes unseen because both have one colour.
    for (float x = -HalfWidth + 0.25f; x < HalfWidth; x += 0.5f) railing.Rect({x, 0.3f}, {0.03f, 0.38f}, Iron(set));
    railing.Rect({-HalfWidth, 0.67f}, {HalfWidth * 2, 0.036f}, Iron(set));
    railing.Rect({-HalfWidth, 0.5f}, {HalfWidth * 2, 0.02f}, Iron(set));
}

void StairHouse(SetBuilder& set, float left) {
    set.Block({left, 0, 1.9f}, {left + 2, 2.1f, Back}, {set.Pick(0x4A2A9E, 0x1F1462), set.Pick(0x8A45C4, 0x35238F)});
    set.Block({left - 0.1f, 2.1f, 1.8f}, {left + 2.1f, 2.2f, Back}, set.Pick(0xFF9484, 0x7A62E0));
    const Flat front = set.Wall(1.9f).Over().At({left + 1, 0});
    front.RoundedRect({-0.4f, 0}, {0.8f, 1.65f}, 0.05f, {set.Lit(0x14B8DC), set.Lit(0x2EE6D6)});
    front.Over().Disc({0, 1.25f}, 0.17f, Color::Hex(0xFFD98A));
    front.Over().Disc({0.28f, 0.8f}, 0.035f, Iron(set), 10);
}

/// A fan's three swept blades round its hub, behind a grille ring: four straight spokes would read as a star, the
/// token that marks a winner.
void Fan(const Flat& front, Vec2 centre, Color blade, Color iron) {
    front.Disc(centre, RooftopVentilator::Disc, iron);
    const Flat blades = front.Over().At(centre);
    for (int i = 0; i < 3; ++i) {
        const float turn = glm::radians(120.0f * static_cast<float>(i));
        const auto at = [turn](float angle, float reach) {
            return Vec2{std::cos(turn + angle) * reach, std::sin(turn + angle) * reach};
        };
        blades.Polygon({at(0, 0.02f), at(-0.45f, 0.2f), at(0.1f, RooftopVentilator::BladeReach), at(0.55f, 0.09f)},
                       blade);
    }
    blades.Over().Disc({0, 0}, 0.06f, blade, 12);
    // Covers 0.22 to 0.24, between the blades' reach of 0.21 and the disc's rim at 0.25; a change
    // to either calls for a new radius here.
    blades.Over().Ring({0, 0}, 0.23f, 0.02f, blade);
}

void Ventilator(SetBuilder& set) {
    constexpr float Left = RooftopVentilator::Left, Front = RooftopVentilator::Front;
    set.Block({Left, 0, Front}, {Left + 1.3f, 0.75f, Front + 0.6f}, {set.Lit(0x6A45C8), set.Lit(0xA07AE8)});
    const Flat front = set.Wall(Front).Over().At({Left, RooftopVentilator::FansHeight});
    // With discs of radius 0.25, the hubs at 0.35 and 0.95 take up 0.1 to 0.6 and 0.7 to 1.2 of a
    // front that is 1.3 wide.
    for (const float x : RooftopVentilator::Fans) Fan(front, {x, 0}, set.Lit(0xA07AE8), Iron(set));
}

void Court(SetBuilder& set) {
    set.Floor({{{-12, set.Pick(0x241663, 0x120B38)},
                {-1.9f, set.Pick(0x241663, 0x120B38)},
                {-0.1f, set.Pick(0x4F2FB5, 0x2A1B7A)},
                {Back, set.Pick(0x8A4FD6, 0x4530A8)}}});
    if (!set.IsNight()) {
        // The second coordinate is z on the ground, so this reflection of the sunset fades from
        // 0.45 at the parapet to nothing at -1.4.
        set.Ground().Over().Polygon({{-0.75f, Back}, {0.85f, Back}, {0.7f, -1.4f}, {-0.7f, -1.4f}},
                                    {Color::Hex(0xFF4D79, 0), Color::Hex(0xFF9A8C, 0.45f)});
    }
    Props::CourtLines(set, Color::White().WithAlpha(0.66f),
                      {set.Pick(0xFF4D79, 0x7A4DFF, 0.25f), set.Pick(0xFF6F96, 0xB45CFF, 0.5f)});
    Props::FloorLight(set, Color::Hex(0x9670FF, 0.3f));
}

} // namespace

void BuildRooftop(SetBuilder& set) {
    Sky(set);
    City(set);
    WaterTower(set, {2.85f, 0.5f, 8});
    WaterTower(set, {-9, 0.2f, 10});
    Parapet(set);
    StairHouse(set, 4.2f);
    Ventilator(set);
    Court(set);
    // The right end lies on top of the stair house's roof, which is at 2.2 and starts at x = 4.1,
    // so the two must move together.
    if (set.IsNight()) Props::StringLights(set, set.Wall(2.6f), {-5, 3.3f}, {4.3f, 2.2f}, 0.35f);
}

} // namespace QovGameLogic
