/*
 * Turns flat shapes and solids into coloured triangles, sorted into a solid, a see-through and a
 * light mesh. A Flat is a plane that writes into the meshes of the SetBuilder it came from and
 * must not outlive them; At, Over and AsLight return changed copies. Glow hands its pieces
 * straight to Triangle and the other shapes go by way of Polygon; Triangle settles the mesh and
 * the winding. Solids are coloured by height and normal and land in the solid mesh whatever their
 * alpha.
 */
#include "game/characters/locations/scenery/set_builder.h"

#include "engine/render/shapes.h"

namespace QovGameLogic {
namespace {

constexpr float SkyRadius = 220;
constexpr Color Moonlight{0.44f, 0.38f, 0.58f, 1};
constexpr Color NightHaze{0.04f, 0.03f, 0.17f, 0};
constexpr Color SideShade{0.76f, 0.68f, 0.86f, 1};

Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

Flat Flat::Over() const {
    // The depth buffer grows coarser with distance.
    const float gap = 0.002f + glm::length(m_origin) * 0.001f;
    Flat over = *this;
    over.m_origin += Normalized(glm::cross(m_up, m_right)) * gap;
    return over;
}

Flat Flat::At(Vec2 origin, float scale) const {
    Flat moved = *this;
    moved.m_origin = Point(origin);
    moved.m_right *= scale;
    moved.m_up *= scale;
    return moved;
}

Flat Flat::AsLight() const {
    Flat light = *this;
    light.m_light = true;
    return light;
}

Mesh& Flat::MeshFor(bool opaque) const {
    if (m_light) return m_meshes->light;
    return opaque ? m_meshes->solid : m_meshes->seeThrough;
}

void Flat::Triangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors) const {
    // One corner that isn't opaque sends the whole triangle to the see-through mesh, as a fade
    // needs blending.
    Mesh& mesh = MeshFor(colors[0].a >= 1 && colors[1].a >= 1 && colors[2].a >= 1);
    std::uint32_t last = 0;
    for (int i = 0; i < 3; ++i) last = mesh.AddVertex({.position = Point(corners[i]), .color = colors[i]});
    const Vec2 first = corners[1] - corners[0], second = corners[2] - corners[0];
    // A negative cross product means clockwise on the flat. Other triangles get two corners
    // swapped, so callers may list corners either way round. For (0, 0), (0, 1), (1, 1) it
    // compares 0 with 1 and keeps the order.
    if (first.x * second.y < first.y * second.x) {
        mesh.AddTriangle(last - 2, last - 1, last);
    } else {
        mesh.AddTriangle(last - 2, last, last - 1);
    }
}

// Fans out from the first corner, so the whole outline must be in reach from there, as in a convex
// shape. The fill spreads over the polygon's own height, from its lowest corner to its highest.
void Flat::Polygon(const std::vector<Vec2>& corners, Fill fill) const {
    const auto [lowest, highest] =
        std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const auto colorAt = [&, low = lowest->y, high = highest->y](Vec2 at) {
        return Lerp(fill.bottom, fill.top, InverseLerp(low, high, at.y));
    };
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Triangle({corners[0], corners[i - 1], corners[i]},
                 {colorAt(corners[0]), colorAt(corners[i - 1]), colorAt(corners[i])});
    }
}

void Flat::Rect(Vec2 bottomLeft, Vec2 size, Fill fill) const {
    Polygon({bottomLeft, bottomLeft + Vec2(0, size.y), bottomLeft + size, bottomLeft + Vec2(size.x, 0)}, fill);
}

void Flat::RoundedRect(Vec2 bottomLeft, Vec2 size, float radius, Fill fill) const {
    const Vec2 low = bottomLeft + radius, high = bottomLeft + size - radius;
    const Vec2 centres[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    // A radius over a third of the shorter side gets the finer curve: 0.75 on a height of 1.5
    // takes 5 steps a corner, 0.05 on a width of 0.8 takes 2.
    const int steps = radius * 3 > std::min(size.x, size.y) ? 5 : 2;
    std::vector<Vec2> corners;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int i = 0; i <= steps; ++i)
            corners.push_back(centres[quarter] + OnCircle(90 * (quarter + 1.0f * i / steps)) * radius);
    }
    Polygon(corners, fill);
}

void Flat::Disc(Vec2 centre, float radius, Fill fill, int sides) const {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(centre + OnCircle(360.0f * i / sides) * radius);
    Polygon(corners, fill);
}

void Flat::Ring(Vec2 centre, float radius, float width, Color color, Vec2 degrees) const {
    const int steps = static_cast<int>(std::ceil((degrees.y - degrees.x) / 6));
    const float inner = radius - width / 2, outer = radius + width / 2;
    for (int i = 0; i < steps; ++i) {
        const Vec2 from = OnCircle(Lerp(degrees.x, degrees.y, 1.0f * i / steps));
        const Vec2 to = OnCircle(Lerp(degrees.x, degrees.y, (i + 1.0f) / steps));
        Polygon({centre + from * inner, centre + from * outer, centre + to * outer, centre + to * inner}, color);
    }
}

void Flat::Line(const std::vector<Vec2>& points, float width, Color color) const {
    const auto across = [&](std::size_t i) {
        const Vec2 before = Normalized(points[i] - points[i == 0 ? 0 : i - 1]);
        const Vec2 after = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
        const Vec2 along = Normalized(before + after);
        // Dividing by the mitre keeps the line's width round a bend: a right angle gives 0.707 and
        // an offset 1.41 times as long. The floor of 0.5 stops sharp bends from growing spikes. At
        // either end of the line one of the two differences is zero, so this relies on Normalized
        // giving zero for it.
        const float mitre = std::max(0.5f, glm::dot(along, i == 0 ? after : before));
        return Vec2(-along.y, along.x) * (width / 2 / mitre);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = across(i - 1), to = across(i);
        Polygon({points[i - 1] - from, points[i - 1] + from, points[i] + to, points[i] - to}, color);
    }
}

void Flat::Star(Vec2 centre, float radius, Color color, int points, float waist) const {
    // The centre comes first because the outline isn't convex, and the loop's last corner repeats
    // its first to close the star.
    std::vector<Vec2> corners{centre};
    for (int i = 0; i <= points * 2; ++i) {
        corners.push_back(centre + OnCircle(90 + 180.0f * i / points) * (i % 2 ? radius * waist : radius));
    }
    Polygon(corners, color);
}

void Flat::Glow(Vec2 centre, Vec2 radii, Color color) const {
    constexpr int Sides = 18;
    const Color middle = color.WithAlpha(color.a * 0.3f), edge = color.WithAlpha(0);
    for (int i = 0; i < Sides; ++i) {
        const Vec2 from = OnCircle(360.0f * i / Sides) * radii, to = OnCircle(360.0f * (i + 1) / Sides) * radii;
        // Strength falls quickly to 0.3 at 55% of the radii and then slowly to 0 at the rim, which
        // is softer than one straight slope.
        Triangle({centre, centre + from * 0.55f, centre + to * 0.55f},
                 {color.WithAlpha(color.a * 0.99f), middle, middle});
        Triangle({centre + from * 0.55f, centre + from, centre + to}, {middle, edge, edge});
        Triangle({centre + from * 0.55f, centre + to, centre + to * 0.55f}, {middle, edge, middle});
    }
}

Color SetBuilder::Pick(std::uint32_t day, std::uint32_t night, float alpha) const {
    return Color::Hex(m_night ? night : day, alpha);
}

Color SetBuilder::Lit(std::uint32_t day) const {
    // Moonlight has an alpha of 1 and the haze one of 0, so opaque colours stay opaque. White
    // turns into 0.48, 0.41, 0.75.
    return m_night ? Color::Hex(day) * Moonlight + NightHaze : Color::Hex(day);
}

// Steps one shared state, so each result depends on the number of rolls before it. Dropping the
// low 8 bits leaves 24, which a float holds exactly, and the share stays below 1.
float SetBuilder::Roll(float low, float high) {
    m_dice = m_dice * 1664525 + 1013904223;
    return Lerp(low, high, static_cast<float>(m_dice >> 8) / (1 << 24));
}

Flat SetBuilder::Wall(float z) {
    return {m_meshes, {0, 0, z}, {1, 0, 0}, {0, 1, 0}};
}

Flat SetBuilder::Ground(float y) {
    return {m_meshes, {0, y, 0}, {1, 0, 0}, {0, 0, 1}};
}

// Turns about the upright axis only, so the flat stays vertical however high things are placed on
// it, and heights count from Viewpoint.
Flat SetBuilder::Facing(float degrees, float distance) {
    const Quat turn = AngleAxis(degrees, {0, 1, 0});
    return {m_meshes, Viewpoint + turn * Vec3(0, 0, distance), turn * Vec3(1, 0, 0), {0, 1, 0}};
}

void SetBuilder::Sky(const Gradient& colors) {
    std::vector<Vec2> profile{{0, -SkyRadius}};
    // Gives each stop its own ring of vertices, so the dome meets the gradient exactly there.
    // Stops must rise in degrees.
    for (const Gradient::Stop& stop : colors.stops) profile.push_back(OnCircle(stop.time) * SkyRadius);
    profile.emplace_back(0, SkyRadius);
    Mesh dome = Shapes::Lathe(profile, 32);
    // Flip makes the dome face inwards, and the arcsine recovers the degrees that OnCircle was
    // given.
    dome.Flip().Paint([&](Vec3 at) { return colors.Evaluate(Degrees(std::asin(at.y / SkyRadius))); });
    m_meshes.solid.Append(dome);
}

void SetBuilder::Floor(const Gradient& colors, float y, float halfWidth) {
    for (std::size_t i = 1; i < colors.stops.size(); ++i) {
        const Gradient::Stop near = colors.stops[i - 1], far = colors.stops[i];
        Ground(y).Rect({-halfWidth, near.time}, {halfWidth * 2, far.time - near.time}, {near.color, far.color});
    }
}

void SetBuilder::Solid(Mesh mesh, Fill fill) {
    const auto [lowest, highest] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                                       [](auto& a, auto& b) { return a.position.y < b.position.y; });
    for (Vertex& vertex : mesh.vertices) {
        const Color color =
            Lerp(fill.bottom, fill.top, InverseLerp(lowest->position.y, highest->position.y, vertex.position.y));
        // Faces turned to the left or right take all of SideShade and fronts none, which sets the
        // sides of a block apart without any lighting. The next step draws upward faces 12%
        // towards white.
        const Color shaded = Lerp(color, color * SideShade, std::abs(vertex.normal.x) - vertex.normal.y);
        vertex.color = Lerp(shaded, Color::White(), vertex.normal.y * 0.12f);
    }
    m_meshes.solid.Append(mesh);
}

void SetBuilder::Block(Vec3 low, Vec3 high, Fill fill) {
    Solid(Shapes::Box((low + high) / 2.0f, high - low), fill);
}

} // namespace QovGameLogic
