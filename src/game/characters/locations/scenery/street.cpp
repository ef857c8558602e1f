/*
 * Builds a street court from back to front: sky and skyline, houses, bunting, trees, then the
 * court's wall and floor, and last the lamp posts. Houses and trees have no visible foot, because
 * the court's wall stands in front of them. Paint is kept as daylight colours and passes through
 * Lit, while Pick serves where night needs a colour of its own. House heights and window details
 * come from the set's shared rolls, so an extra roll anywhere alters the houses built after it.
 */
#include "engine/render/shapes.h"
#include "game/characters/locations/scenery/props.h"
#include "game/characters/locations/scenery/sets.h"

namespace QovGameLogic {
namespace {

constexpr float Back = SetBuilder::FloorBack, HalfWidth = SetBuilder::FloorHalfWidth;
constexpr float WallHeight = 0.8f;
/// The street lies below the court, so that the wall hides where the houses stand.
constexpr float StreetLevel = -4;
constexpr std::uint32_t Paper = 0xFFF7EA;

struct Paintwork {
    std::uint32_t bottom, top;
};
constexpr Paintwork Coral{0xD9627A, 0xFF9A7A}, Sand{0xE8A25C, 0xFFD37A}, Lilac{0x8A6FE0, 0xB9A0FF},
    Amber{0xE8854A, 0xFFC35C}, Mint{0x3FB8B0, 0x8FEBD0};

// `left` is the left edge in world x, `roof` the height of the wall's top and `z` the front face,
// from which the house extends away from the viewer.
struct House {
    float left, width, roof, z;
    Paintwork paint;
};

void Sky(SetBuilder& set) {
    set.Sky({{{-10, set.Pick(0xFFF3C9, 0x6A58D8)},
              {-1, set.Pick(0xA5F0F5, 0x3D45C0)},
              {11, set.Pick(0x35A9F5, 0x1C2380)},
              {24, set.Pick(0x1F56D8, 0x0B0C38)}}});
    if (set.IsNight()) {
        Props::Stars(set, 3);
        Props::Moon(set, {8, 11.5f}, 2.6f);
    }
    Props::Clouds(set, {{8.5f, 9}, {-7.5f, 5}}, set.Pick(0xD8F4FF, 0x3A42AE));
    Props::Skyline(set, {.distance = 70,
                         .roofs = {-1.5f, 5},
                         .widths = {3.5f, 6.5f},
                         .base = -8,
                         .fill = {set.Pick(0xB4E2F5, 0x4545B8), set.Pick(0x86C4F2, 0x252C8C)},
                         .window = set.Pick(0xC9EEFF, 0xB9ADF5),
                         .litShare = 0.25f});
}

// The origin of `wall` is the middle of the glass's lower edge.
void Window(SetBuilder& set, const Flat& wall) {
    // The roll comes before the test for night, so that it is used up by day too and the rolls
    // after it don't shift.
    const bool lamplit = set.Roll() < 0.62f && set.IsNight();
    const Fill glass =
        lamplit ? Fill{Color::Hex(0xFFB14F), Color::Hex(0xFFE9A8)} : Fill{set.Lit(0x6FA8E8), set.Lit(0x3B55B8)};
    wall.Rect({-0.21f, 0}, {0.42f, 0.56f}, glass);
    wall.Over().Rect({-0.26f, -0.05f}, {0.52f, 0.065f}, set.Lit(Paper));
    wall.Over().Rect({-0.012f, 0}, {0.024f, 0.56f}, set.Lit(0xD8E4FF));
    // Leaves about a quarter of the windows with a flower box.
    if (set.Roll() > 0.25f) return;
    for (const float x : {-0.15f, 0.0f, 0.15f})
        wall.Over().Over().Disc({x, 0.06f}, 0.085f, set.Lit(x == 0 ? 0xFF4D79 : 0x3FBF7A), 8);
}

void Build(SetBuilder& set, const House& house) {
    constexpr float Depth = 2.2f, Storey = 0.86f;
    const float right = house.left + house.width;
    // The part below -0.5 is a block of one colour, so that the blend to the top colour is spread
    // over the upper wall and not wasted on what lies far below.
    set.Block({house.left, StreetLevel, house.z}, {right, -0.5f, house.z + Depth}, set.Lit(house.paint.bottom));
    set.Block({house.left, -0.5f, house.z}, {right, house.roof, house.z + Depth},
              {set.Lit(house.paint.bottom), set.Lit(house.paint.top)});
    set.Block({house.left - 0.07f, house.roof, house.z - 0.07f}, {right + 0.07f, house.roof + 0.16f, house.z + Depth},
              set.Lit(Paper));
    set.Block({right - 0.6f, house.roof, house.z + 0.3f}, {right - 0.35f, house.roof + 0.55f, house.z + 0.6f},
              set.Lit(house.paint.bottom));

    // Rounds down: 2.15 / 0.66 gives 3 columns. Dividing the width evenly then centres them, the
    // first at left + 2.15 * 0.5 / 3, about 0.36 in. A house narrower than 0.66 gets no windows.
    const int columns = static_cast<int>(house.width / 0.66f);
    // Storeys are counted down from the roof, so the top row keeps its distance to the cornice
    // whatever the height. A roof at 3.2 gives rows at 2.34, 1.48, 0.62, -0.24 and -1.1.
    for (float y = house.roof - Storey; y > -1.2f; y -= Storey) {
        for (int column = 0; column < columns; ++column) {
            Window(set, set.Wall(house.z).Over().At({house.left + house.width * (column + 0.5f) / columns, y}));
        }
    }
}

void Houses(SetBuilder& set) {
    // Three houses to a side, each pair farther back and closer to the middle, which leaves a
    // narrowing view down the street.
    for (const House& house : {House{-4.6f, 2.15f, 3.2f, 9, Coral}, House{-3.3f, 1.6f, 1.5f, 13, Sand},
                               House{-2.3f, 1.5f, 0.7f, 18, Mint}, House{2.6f, 2.15f, 2.85f, 9, Amber},
                               House{1.8f, 1.6f, 1.7f, 13, Lilac}, House{0.9f, 1.5f, 0.5f, 18, Coral}}) {
        Build(set, house);
    }
    constexpr Paintwork Terrace[] = {Lilac, Mint, Sand, Coral, Amber};
    for (int i = 0; i < 7; ++i) {
        // The terraces carry on outwards from the nearest pair and come closer as they go. A step
        // of 2.2 leaves 0.05 between houses 2.15 wide, and the first ones keep that same gap to
        // the pair.
        const float x = 4.8f + i * 2.2f, z = 9.2f - i * 0.6f;
        Build(set, {x, 2.15f, set.Roll(2.2f, 4.2f), z, Terrace[i % 5]});
        // Shifting the paint by one keeps facing houses from matching.
        Build(set, {-x - 2, 2.15f, set.Roll(2.2f, 4.2f), z, Terrace[(i + 1) % 5]});
    }
}

void Tree(SetBuilder& set, Vec3 at) {
    const Flat flat = set.Wall(at.z).At(Vec2(at));
    // The three crowns overlap, so each gets a layer of its own. They reach down to 0.2, below the
    // top of the court's wall, so no trunk is needed.
    flat.Disc({-0.32f, -0.1f}, 0.42f, {set.Lit(0x159A6E), set.Lit(0x2FBF80)});
    flat.Over().Disc({0.34f, -0.14f}, 0.38f, {set.Lit(0x159A6E), set.Lit(0x2FBF80)});
    flat.Over().Over().Disc({0, 0.16f}, 0.44f, {set.Lit(0x22B078), set.Lit(0x7CE88F)});
}

void Bunting(SetBuilder& set) {
    constexpr std::uint32_t Flags[] = {0xFF4D79, 0xFFF7EA, 0xFFC531, 0x7A4DFF, 0x2EE6D6};
    // Just in front of the nearest house fronts at z = 9. The cord runs between their inner edges,
    // at x = -2.45 and 2.6, so moving those houses means moving it too.
    const Flat flat = set.Wall(8.9f);
    const std::vector<Vec2> cord = Props::Sag({-2.45f, 2.75f}, {2.6f, 2.55f}, 0.5f, 16);
    flat.Line(cord, 0.018f, set.Lit(Paper));
    for (std::size_t i = 1; i < cord.size(); ++i) {
        // Each flag hangs from the middle 76% of one piece of cord, which leaves a gap to its
        // neighbours.
        const Vec2 from = Lerp(cord[i - 1], cord[i], 0.12f), to = Lerp(cord[i - 1], cord[i], 0.88f);
        flat.Over().Polygon({from, to, (from + to) / 2.0f - Vec2(0, 0.27f)}, set.Lit(Flags[i % 5]));
    }
}

/// One stretch of the wall's paintings, 4.4 m long.
void Mural(SetBuilder& set, const Flat& wall) {
    const Color violet = set.Lit(0x6546DC);
    // The centre lies at the foot of the wall, so only the upper half is drawn.
    wall.Ring({-1.55f, 0}, 0.31f, 0.62f, set.Lit(0x7A4DFF), {0, 180});
    wall.Over().Ring({-1.55f, 0}, 0.39f, 0.085f, set.Pick(0xFF7396, 0xFF5C9E), {0, 180});
    wall.Line({{-0.8f, 0.28f}, {-0.6f, 0.52f}, {-0.4f, 0.28f}, {-0.2f, 0.52f}, {0, 0.28f}}, 0.06f, violet);
    for (int i = 0; i < 4; ++i) {
        const float x = 0.4f + i * 0.35f;
        wall.Polygon({{x, 0}, {x + 0.27f, WallHeight}, {x + 0.44f, WallHeight}, {x + 0.17f, 0}},
                     i == 2 ? set.Pick(0x2EC5D6, 0x22A8D0) : violet);
    }
    wall.Star({2.02f, 0.3f}, 0.16f, set.Lit(0xFFC531));
}

void Court(SetBuilder& set) {
    set.Block({-HalfWidth, 0, Back}, {HalfWidth, WallHeight, Back + 0.15f}, {set.Lit(0x35238F), set.Lit(0x4B3AB8)});
    set.Block({-HalfWidth, WallHeight, Back - 0.03f}, {HalfWidth, WallHeight + 0.05f, Back + 0.18f}, set.Lit(0xD8CCFF));
    // Seven stretches side by side, 4.4 apart to match the length of one, cover x from -15.4 to
    // 15.4. The extra layer lifts them off the face of the wall.
    for (int i = -3; i <= 3; ++i) Mural(set, set.Wall(Back).Over().At({i * 4.4f, 0}));
    set.Floor({{{-12, set.Pick(0x1D2A78, 0x0E1145)},
                {-1.9f, set.Pick(0x1D2A78, 0x0E1145)},
                {-0.1f, set.Pick(0x1F69AE, 0x163A85)},
                {Back, set.Pick(0x2FA9C9, 0x1C559E)}}});
    Props::CourtLines(set, Color::White().WithAlpha(0.7f), Color::Hex(0x5CF5E4, 0.16f));
    Props::FloorLight(set, Color::Hex(0x7CD0FF, 0.25f));
}

} // namespace

void BuildStreet(SetBuilder& set) {
    Sky(set);
    Houses(set);
    Bunting(set);
    // Behind the wall but in front of the houses near them.
    for (const float x : {-7.5f, -4.2f, -1.75f, 3.9f, 7.0f}) Tree(set, {x, 0.72f, 6});
    Court(set);
    for (const float x : {-5.5f, 1.72f, 5.5f})
        Props::LampPost(set, {x, Back - 0.2f}, 1.85f, set.Pick(0x2A1B6B, 0x120B38));
}

} // namespace QovGameLogic
