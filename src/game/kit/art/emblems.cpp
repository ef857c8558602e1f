/*
 * Paints the kit's emblems and its logo from circles, polygons, icons and text, with later shapes
 * covering earlier ones, so the order of the calls is part of each picture. Some painters work in
 * a `UnitFrame`, where lengths are shares of the radius; the others multiply by the radius
 * themselves. Nothing is kept between calls, and the frame puts the painter's state back when it
 * ends.
 */
#include "game/kit/art/emblems.h"

namespace QovGameLogic::kit::art {
namespace {

constexpr Fill Gold{Color::Hex(0xFFF07A), Color::Hex(0xFFA51F)};

/// The outline of a star with that many tips, the first of them on top.
std::vector<Vec2> Spiked(Vec2 centre, int tips, float outer, float inner, float turnDegrees = 0) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even points are tips and odd ones the notches between them, which `Star` relies on for
        // its shading. With 5 tips the 10 points stand 36 degrees apart, with 12 tips 15.
        points.push_back(Painter::Polar(centre, i % 2 ? inner : outer, turnDegrees + 180.0f * i / tips));
    }
    return points;
}

/// Lets a picture be drawn around the origin with a radius of 1, until it goes out of scope.
class UnitFrame {
public:
    // Borders scale too: 0.15 at a radius of 42 is 6.3. The frame must be a named local, since a
    // temporary would restore the painter before anything was drawn.
    UnitFrame(Painter& painter, Vec2 centre, float radius) : m_painter(painter) {
        painter.Save();
        // Moved before it is scaled, so that the centre is read in the caller's units.
        painter.Translate(centre);
        painter.Scale(radius);
    }
    ~UnitFrame() { m_painter.Restore(); }

private:
    Painter& m_painter;
};

// Expects a unit frame. Each of the five turns, 72 degrees apart, adds a corner of the middle
// patch, a seam out from it, a seam along the side and a patch at the rim.
void BallPatches(Painter& painter, Color color) {
    std::array<Vec2, 5> middle;
    for (int i = 0; i < 5; ++i) {
        const float degrees = 72.0f * i;
        const auto at = [&](float radius, float aside) { return Painter::Polar({0, 0}, radius, degrees + aside); };
        middle[i] = at(0.34f, 0);
        painter.Line(at(0.33f, 0), at(0.7f, 0), 0.035f, color);
        // The next rim patch begins at 72 - 18 = 54 degrees and this one ends at 18, so a seam
        // from 17 to 55 runs a degree under both and leaves no gap.
        painter.Line(at(0.84f, 17), at(0.84f, 55), 0.035f, color);
        painter.Polygon({at(0.67f, 0), at(0.84f, 18), at(0.99f, 13), at(1, 0), at(0.99f, -13), at(0.84f, -18)},
                        {.fill = color});
    }
    painter.Polygon(middle, {.fill = color});
}

} // namespace

void Coin(Painter& painter, Vec2 centre, float radius) {
    const UnitFrame frame(painter, centre, radius);
    // The lip lies 0.12 lower and is painted first, so the face leaves only its lower edge in
    // sight.
    painter.Circle({0, 0.12f}, 1, {.fill = ColorsOf(Tone::Video).lip, .border = 0.15f, .borderColor = Ink});
    painter.Circle({0, 0}, 1,
                   {.fill = {Color::Hex(0xFFE970), Color::Hex(0xFFA51F)}, .border = 0.15f, .borderColor = Ink});
    painter.Circle({0, 0}, 0.66f, {.fill = Color::Hex(0xF08A14)});
    painter.Icon("star", {0, 0}, 1.15f, Color::Hex(0xFFF3A8));
}

void Gem(Painter& painter, Vec2 centre, float radius) {
    const UnitFrame frame(painter, centre, radius);
    const Vec2 topLeft{-0.55f, -0.75f}, topRight{0.55f, -0.75f}, left{-1, -0.2f}, right{1, -0.2f}, tip{0, 0.95f};
    const Vec2 innerLeft{-0.42f, -0.2f}, innerRight{0.42f, -0.2f};
    // The border is painted alone and then the fill over it, so the ink shows only outside the
    // outline and the facets keep their full size.
    painter.Polygon({topLeft, topRight, right, tip, left}, {.border = 0.3f, .borderColor = Ink});
    painter.Polygon({topLeft, topRight, right, tip, left}, {.fill = Aqua});
    // The facets leave the middle of the lower half and the upper right corner bare, where the
    // Aqua beneath shows.
    painter.Polygon({topLeft, topRight, innerRight, innerLeft}, {.fill = Color::Hex(0xC9FFF8)});
    painter.Polygon({topLeft, innerLeft, left}, {.fill = Color::Hex(0x7DF7EA)});
    painter.Polygon({innerRight, right, tip}, {.fill = Color::Hex(0x0E8FC4)});
    painter.Polygon({innerLeft, left, tip}, {.fill = Color::Hex(0x19C3DA)});
}

void Bolt(Painter& painter, Vec2 centre, float radius) {
    const UnitFrame frame(painter, centre, radius);
    const Vec2 outline[] = {{-0.2f, -1},   {-0.65f, 0.18f}, {-0.1f, 0.18f}, {-0.3f, 1.1f},
                            {0.7f, -0.3f}, {0.18f, -0.3f},  {0.5f, -1}};
    painter.Polygon(outline, {.border = 0.3f, .borderColor = Ink});
    painter.Polygon(outline, {.fill = Gold});
}

void Experience(Painter& painter, Vec2 centre, float radius) {
    painter.Circle(centre, radius,
                   {.fill = ColorsOf(Tone::Alert).Face(), .border = radius * 0.15f, .borderColor = Ink});
    painter.TextAt("XP", centre - Vec2{radius * 0.05f, 0}, Type(Font::Display, radius * 0.9f));
}

void Ball(Painter& painter, Vec2 centre, float radius, float turnDegrees) {
    const UnitFrame frame(painter, centre, radius);
    painter.Circle({0, 0}, 1, {.fill = Color::Hex(0xC4B2DE)});
    painter.Circle({-0.11f, -0.11f}, 0.85f, {.fill = White});
    // Turned only after the two discs, so the light stays at the upper left while the patches
    // roll.
    painter.Rotate(turnDegrees + 14);
    BallPatches(painter, Color::Hex(0x2B1A78));
    // Last, to cover the ends of the patches, which reach the very edge.
    painter.Ring({0, 0}, 1, 0.11f, Ink);
}

void Star(Painter& painter, Vec2 centre, float radius, bool earned, float turnDegrees) {
    const auto outline = [&](float drop) {
        return Spiked(centre + Vec2{0, drop}, 5, radius, radius * 0.53f, turnDegrees);
    };
    const std::vector<Vec2> points = outline(0);
    const ShapeStyle rim{.border = radius * 0.3f, .borderColor = Ink};
    // A second rim, lower by 0.09 of the radius, thickens the ink under the star. Both rims come
    // before the face, which would otherwise lose its edge to them.
    painter.Polygon(outline(radius * 0.09f), rim);
    painter.Polygon(points, rim);
    painter.Polygon(points, {.fill = earned ? Gold : Fill{Dim}});
    // Shades one half of each arm, from the centre to a tip and the notch after it. The last tip
    // is point 8 of 10, so `tip + 1` stays in range. An unearned star skips the loop.
    for (std::size_t tip = 0; earned && tip < points.size(); tip += 2) {
        painter.Polygon({centre, points[tip], points[tip + 1]}, {.fill = Color::Hex(0xF07A10, 0.3f)});
    }
}

void Spark(Painter& painter, Vec2 centre, float radius, Color color) {
    painter.Polygon(Spiked(centre, 4, radius, radius * 0.26f), {.fill = color});
}

void Burst(Painter& painter, Vec2 centre, float radius, Color color) {
    painter.Polygon(Spiked(centre, 12, radius, radius * 0.82f),
                    {.fill = color, .border = radius * 0.075f, .borderColor = Ink});
}

void GradeMark(Painter& painter, Vec2 centre, float radius, Mark mark) {
    constexpr std::string_view Icons[] = {"star", "check-all", "check", "close", "soccer"};
    painter.Circle(centre, radius, {.fill = ColorOf(mark), .border = radius * 0.22f, .borderColor = Ink});
    // Must come before the lookup: `Icons` is indexed by the mark's value and has no entry meant
    // for `Waiting`. A mark added ahead of it needs its icon at the same position.
    if (mark == Mark::Waiting) return;
    painter.Icon(Icons[static_cast<int>(mark)], centre, radius * 1.45f, mark == Mark::Miss ? White : Ink);
}

void Sign(Painter& painter, Vec2 centre, float radius, std::string_view icon, Color fill) {
    painter.Circle(centre, radius, {.fill = fill, .border = radius * 0.22f, .borderColor = Ink});
    painter.Icon(icon, centre, radius * 1.3f, TextColorOn(fill));
}

void Logo(Painter& painter, Vec2 centre, float scale) {
    // The radius here is a plain scale: at 1 the numbers below are points from the logo's centre.
    const UnitFrame frame(painter, centre, scale);
    const ShapeStyle plate{.fill = ColorsOf(Tone::Alert).Face(),
                           .radius = 18,
                           .skew = Lean,
                           .border = 8,
                           .borderColor = Ink,
                           .shadow = DropShadow};
    painter.Box({-190, -130, 400, 116}, plate);
    painter.TextAt("NEVER", {6, -76}, Type(Font::Display, 100));
    painter.TextAt("DR", {-22, 48}, Outlined(Type(Font::Display, 170, Volt, TextAlign::Right)));
    painter.TextAt("P", {118, 48}, Outlined(Type(Font::Display, 170, Volt, TextAlign::Left)));
    // The ball stands between the letters, on an ink disc 10 wider and 6 lower, which shows 4
    // above it and 16 below.
    painter.Circle({52, 54}, 74, {.fill = Ink});
    Ball(painter, {52, 48}, 64);
    const ShapeStyle streak{.fill = White, .radius = 8, .skew = Lean, .border = 5, .borderColor = Ink};
    // The streaks shorten downwards, 66, 44 and 22 wide; a fourth row would have no width left.
    for (float row = 0; row < 3; ++row) {
        painter.Box({-336 + row * 14, 8 + row * 34, 66 - row * 22, 16}, streak);
        painter.Box({244 - row * 6, 8 + row * 34, 66 - row * 22, 16}, streak);
    }
}

} // namespace QovGameLogic::kit::art
