/*
 * Builds the harbour set, from the sky down to the boardwalk that the star stands on. BuildQuay
 * adds the pieces roughly from far to near, since see-through shapes share one mesh and blend in
 * the order they were added. Far things stand at SeaLevel on flats turned to the viewer, near ones
 * on the deck at y = 0. All random details come from one series of rolls, and the stars take
 * theirs only at night, so hills and houses differ between day and night.
 */
#include "engine/render/shapes.h"
#include "game/characters/locations/scenery/props.h"
#include "game/characters/locations/scenery/sets.h"

namespace QovGameLogic {
namespace {

constexpr float Back = SetBuilder::FloorBack, HalfWidth = SetBuilder::FloorHalfWidth;
constexpr float SeaLevel = -1.6f;
constexpr float ShoreDistance = 62;
// Shared by the moon and by its reflection in Sea, which has to lie below it.
constexpr float MoonDegrees = -9;
constexpr std::uint32_t Paper = 0xFFF7EA;

void Sky(SetBuilder& set) {
    set.Sky({{{-1, set.Pick(0xFFF0C2, 0x2F9CC4)},
              {4, set.Pick(0xB4F5E4, 0x1F62A8)},
              {12, set.Pick(0x3FCFE8, 0x172C7C)},
              {24, set.Pick(0x2468E0, 0x0A0C36)}}});
    if (set.IsNight()) {
        Props::Stars(set, 4);
        Props::Moon(set, {MoonDegrees, 14}, 2.8f);
    } else {
        Props::Sun(set, {-11, 10}, 2.6f, {Color::Hex(0xFFF0A8), Color::White()}, Color::Hex(0xFFFBD8, 0.8f));
    }
    Props::Clouds(set, {{-14, 6.8f}, {11, 12.5f}}, set.Pick(0xF2FFFC, 0x27499A));
}

void Gulls(SetBuilder& set) {
    for (const Vec3 gull : {Vec3(5.5f, 6.2f, 1), Vec3(8, 5.5f, 0.7f), Vec3(-30, 6, 1), Vec3(33, 7, 0.9f)}) {
        set.Facing(gull.x, 30)
            .At({0, gull.y}, gull.z)
            .Line({{-0.5f, 0.05f}, {-0.25f, 0.17f}, {0, 0}, {0.25f, 0.17f}, {0.5f, 0.05f}}, 0.055f, Color::White());
    }
}

void Sea(SetBuilder& set) {
    const Color shallows = set.Pick(0x0F8FC9, 0x10246E), horizon = set.Pick(0xA8F5EA, 0x2A7FB8);
    set.Floor({{{-20, shallows}, {10, shallows}, {26, set.Pick(0x22C8DC, 0x17458F)}, {70, horizon}, {200, horizon}}},
              SeaLevel, 220);
    for (int i = 0; i < 260; ++i) {
        // Squaring the roll crowds the glints towards the viewer: half of them fall between 13 and
        // 23, out of a range that ends at 53. Length and thickness grow with the distance, so that
        // far glints look as large as near ones.
        const float distance = 13 + std::pow(set.Roll(), 2.0f) * 40, length = set.Roll(0.02f, 0.06f) * distance;
        set.Facing(set.Roll(-1, 1) * SetBuilder::HalfSweep, distance)
            .Rect({0, SeaLevel}, {length, distance * 0.003f}, set.Pick(0xFFFFFF, 0x7CD0FF, set.Roll(0.15f, 0.45f)));
    }
    if (!set.IsNight()) return;
    // The gaps widen by 12% a step, and 14 streaks reach from 14 to just short of the shore.
    for (float distance = 14; distance < ShoreDistance; distance *= 1.12f) {
        const float length = set.Roll(0.04f, 0.11f) * distance;
        set.Facing(MoonDegrees + set.Roll(-0.8f, 0.8f), distance)
            .Rect({-length / 2, SeaLevel}, {length, distance * 0.004f}, Color::Hex(0xEAF0FF, 0.65f));
    }
}

void Hill(const Flat& flat, Vec2 size, Fill fill) {
    // Polygon fans out from its first corner, and from the middle of the base the whole
    // bell-shaped outline can be reached, hollow flanks included.
    std::vector<Vec2> outline{{0, SeaLevel}};
    for (float x = -1; x < 1.01f; x += 0.1f)
        outline.emplace_back(x * size.x, SeaLevel + size.y * (0.5f + 0.5f * std::cos(x * Pi)));
    flat.Polygon(outline, fill);
}

/// A green hill with a village climbing it.
void Headland(SetBuilder& set, float degrees, Vec2 size) {
    constexpr std::uint32_t Walls[] = {Paper, 0xFFD37A, Paper, 0xFFB0A0, 0xD8CCFF};
    Flat flat = set.Facing(degrees, ShoreDistance);
    Hill(flat, size, {set.Lit(0x4FD0B0), set.Lit(0x1FA88A)});
    for (float y = size.y * 0.68f; y > -0.5f; y -= 1.05f) {
        // Each row comes three steps nearer, which clears the row above together with its window
        // panes, one Over in front of their houses.
        flat = flat.Over().Over().Over();
        // Solves Hill's cosine for the half width at y + 0.9 and keeps 0.8 clear of the slope. On
        // a hill of 15 by 8.5 the first row, at 5.78, gets 4.59 - 0.8 = 3.79. The min keeps acos
        // in range near the summit, where reach turns negative and the row stays empty.
        const float reach = size.x * std::acos(std::min(1.0f, (y + 0.9f) / size.y * 2 - 1)) / Pi - 0.8f;
        for (float x = -reach; x < reach; x += set.Roll(1.5f, 4.2f)) {
            // Lifts a last row that falls just below the waterline; the hill 7 high has one at
            // -0.49.
            const Flat house = flat.At({x, SeaLevel + std::max(y, 0.0f)});
            house.Rect({-0.55f, 0}, {1.1f, 0.8f}, set.Lit(Walls[static_cast<int>(set.Roll(0, 4.99f))]));
            house.Polygon({{-0.7f, 0.8f}, {-0.35f, 1.15f}, {0.35f, 1.15f}, {0.7f, 0.8f}}, set.Lit(0xF0705A));
            for (const float pane : {-0.33f, 0.11f})
                house.Over().Rect({pane, 0.28f}, {0.22f, 0.3f}, set.Pick(0x3B75B8, 0xFFD98A));
        }
    }
}

void Shore(SetBuilder& set) {
    for (const float degrees : {-64.0f, -38.0f, -13.0f, 27.0f, 55.0f}) {
        Hill(set.Facing(degrees, 105), {30, set.Roll(7, 12)},
             {set.Pick(0xA8EBE4, 0x246CAC), set.Pick(0x6FC8DC, 0x1A4690)});
    }
    Headland(set, -21, {15, 8.5f});
    Headland(set, -55, {17, 7});
    Headland(set, 44, {18, 8});
}

void Lighthouse(SetBuilder& set, Vec3 foot) {
    constexpr int Bands = 5;
    constexpr float BandHeight = 0.92f, Top = Bands * BandHeight;
    for (const Vec3 rock : {Vec3(0, 0, 1.9f), Vec3(-1.5f, -0.6f, 1), Vec3(1.7f, -0.4f, 1.3f), Vec3(3.4f, 0, 1.1f)}) {
        set.Solid(Shapes::Ellipsoid({foot.x + rock.x, SeaLevel, foot.z + rock.y}, Vec3(1, 0.55f, 0.8f) * rock.z, 7, 6),
                  {set.Lit(0x35238F), set.Lit(0x8A7AD8)});
    }
    for (int band = 0; band < Bands; ++band) {
        // A band's upper radius is 0.06 less and equals the next band's lower one, so the tower
        // tapers from 0.78 to 0.48 without a step.
        const float radius = 0.78f - band * 0.06f;
        set.Solid(Shapes::Lathe({{radius, band * BandHeight}, {radius - 0.06f, (band + 1) * BandHeight}}).Move(foot),
                  band % 2 ? set.Pick(0xFF4D79, 0xA03878) : set.Pick(Paper, 0x9C9CDC));
    }
    const Color iron = set.Pick(0x35238F, 0x160E3A);
    set.Solid(Shapes::Lathe({{0.45f, Top - 0.15f}, {0.72f, Top}, {0.72f, Top + 0.14f}, {0, Top + 0.14f}}).Move(foot),
              iron);
    set.Solid(Shapes::Lathe({{0.36f, Top}, {0.36f, Top + 0.75f}}).Move(foot), set.Pick(0xFFE07A, 0xFFF8D8));
    set.Solid(Shapes::Lathe({{0, Top + 0.7f}, {0.55f, Top + 0.72f}, {0, Top + 1.25f}}).Move(foot), iron);
    if (!set.IsNight()) return;

    const Flat lamp = set.Wall(foot.z - 0.8f).At({foot.x - 0.2f, foot.y + Top + 0.38f}).AsLight();
    lamp.Glow({0, 0}, Vec2(1.9f), Color::Hex(0xFFD98A, 0.75f));
    // The fill runs with height and not along the beam: from 0.4 at the lamp it falls to about
    // 0.29 at the far lower corner and to 0 at the upper one.
    lamp.Polygon({{0, 0}, {-17, 0.9f}, {-17, 3.2f}}, {Color::Hex(0xFFE9A8, 0.4f), Color::Hex(0xFFE9A8, 0)});
}

void Sailboat(SetBuilder& set, float degrees, float distance, std::uint32_t hull, std::uint32_t jib) {
    const Flat boat = set.Facing(degrees, distance).At({0, SeaLevel}, 0.85f);
    // The hull, rail, mast and sails don't overlap, so they can share one plane; a part laid
    // across another would need Over.
    boat.Polygon({{-0.85f, 0}, {-1.15f, 0.4f}, {1.25f, 0.4f}, {0.8f, 0}}, set.Lit(hull));
    boat.Rect({-1.17f, 0.4f}, {2.45f, 0.07f}, set.Lit(Paper));
    boat.Rect({-0.025f, 0.47f}, {0.05f, 2.5f}, set.Lit(0x35238F));
    boat.Polygon({{-0.08f, 0.62f}, {-0.08f, 2.9f}, {-0.7f, 1.7f}, {-1.1f, 0.62f}},
                 {set.Lit(0xE4E0FF), set.Lit(0xFFFFFF)});
    boat.Polygon({{0.08f, 0.62f}, {0.08f, 2.55f}, {1.1f, 0.62f}}, set.Lit(jib));
    if (set.IsNight()) boat.Over().AsLight().Glow({0, 2.95f}, Vec2(0.4f), Color::Hex(0xFFD98A));
}

void RopeFence(SetBuilder& set) {
    constexpr float Spacing = 1.1f, Z = Back - 0.12f;
    const std::vector<Vec2> post{{0.06f, 0}, {0.06f, 0.52f}, {0.045f, 0.56f}, {0, 0.565f}};
    set.Block({-HalfWidth, 0, Back - 0.05f}, {HalfWidth, 0.08f, Back + 0.1f}, set.Lit(0x6B3A7A));
    // The half step puts posts 0.55 to either side of the middle, so that none stands straight
    // behind the star. The limit lies half a step past the last post, which keeps rounding from
    // adding or losing one.
    for (float x = -Spacing * 11.5f; x < Spacing * 12; x += Spacing) {
        set.Solid(Shapes::Lathe(post, 8).Move({x, 0, Z}), {set.Lit(0x4A2A7E), set.Lit(0x8A4F8C)});
        set.Wall(Z).Line(Props::Sag({x, 0.47f}, {x + Spacing, 0.47f}, 0.16f, 8), 0.028f, set.Lit(0xFFE9C2));
    }
    const Flat buoy = set.Wall(Z - 0.1f).At({-Spacing * 1.5f, 0.3f});
    for (int part = 0; part < 8; ++part) {
        buoy.Ring({0, 0}, 0.15f, 0.085f, set.Lit(part % 2 ? Paper : 0xFF4D79), Vec2(0, 45) + (part * 45 + 22.5f));
    }
}

void Crate(SetBuilder& set, Vec3 corner, std::uint32_t paint) {
    constexpr float Side = 0.7f;
    set.Block(corner, corner + Side, set.Lit(paint));
    const float low = 0.06f, high = Side - low;
    set.Wall(corner.z)
        .Over()
        .At(Vec2(corner))
        .Line({{low, low}, {low, high}, {high, high}, {high, low}, {low, low}, {high, high}}, 0.06f,
              Lerp(set.Lit(paint), Color::White(), 0.3f));
}

void Boardwalk(SetBuilder& set) {
    constexpr float Plank = 0.34f;
    const Gradient wood{{{-12, set.Pick(0x4A2263, 0x170E42)},
                         {-1.9f, set.Pick(0x4A2263, 0x170E42)},
                         {-0.2f, set.Pick(0xB85C62, 0x45286E)},
                         {Back, set.Pick(0xF7B070, 0x6A4585)}}};
    set.Floor(wood);
    const Flat deck = set.Ground().Over();
    const Color seam = Color::Hex(0x35164F, 0.25f);
    // Seams lie at odd halves of a plank, which centres one plank on the star.
    for (float x = -Plank * 28.5f; x < Plank * 29; x += Plank) {
        deck.Rect({x - 0.006f, -4}, {0.012f, Back + 4}, seam);
        for (float z = set.Roll(-4, -2); z < Back; z += 2.1f) deck.Rect({x, z}, {Plank, 0.016f}, seam);
    }
    deck.Disc({0, 0.1f}, 0.84f, Color::Hex(0xFFE2B0, 0.16f), 60);
    deck.Ring({0, 0.1f}, 0.84f, 0.028f, Color::White().WithAlpha(0.7f));
    Props::FloorLight(set, Color::Hex(0xFFB070, 0.3f));
}

} // namespace

void BuildQuay(SetBuilder& set) {
    Sky(set);
    if (!set.IsNight()) Gulls(set);
    Shore(set);
    Sea(set);
    Lighthouse(set, {7.1f, SeaLevel + 0.8f, 26});
    Sailboat(set, -12.5f, 23, 0xFF4D79, 0xFFC531);
    Sailboat(set, 7.5f, 44, 0x35238F, 0xFF7396);
    Sailboat(set, 33, 21, 0x7A4DFF, 0xD4FF3A);
    Sailboat(set, -41, 27, 0xFFA62B, 0x2EE6D6);
    Boardwalk(set);
    RopeFence(set);
    for (const float side : {-1.0f, 1.0f}) {
        Crate(set, {side * 4.4f - 0.75f, 0, 2}, 0x14B8DC);
        Crate(set, {side * 4.4f, 0, 2.1f}, 0xFFA62B);
        // Rests on the other two, its height being a crate's Side, and bridges the gap of 0.05
        // between them.
        Crate(set, {side * 4.4f - 0.4f, 0.7f, 2.1f}, 0xFF4D79);
        Props::LampPost(set, {side * 2.75f, 2.8f}, 2.5f, set.Pick(0x2A1B6B, 0x120B38));
    }
    // The cable's ends repeat the lamp posts' x, height and z from the loop above and must move
    // with them.
    if (set.IsNight()) Props::StringLights(set, set.Wall(2.8f), {-2.75f, 2.5f}, {2.75f, 2.5f}, 0.3f);
}

} // namespace QovGameLogic
