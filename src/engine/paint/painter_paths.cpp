// Shapes made of triangles. Their edges are smoothed by a fringe, one pixel wide, that fades to nothing.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/paint/painter.h"

namespace nd {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// 1 for a clockwise outline, -1 for the other way round.
float Winding(std::span<const Vec2> points) {
    // With y running down, a positive sum means clockwise: (0, 0), (1, 0), (1, 1) adds up to 1. An
    // outline without area counts as clockwise.
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) twiceArea += Cross(points[i], points[(i + 1) % points.size()]);
    return twiceArea < 0 ? -1.0f : 1.0f;
}

// The unit normal on the left of the direction of travel; going right, that is (0, -1), which is
// up. Two equal points give zero instead of a division by zero.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? Vec2{to.y - from.y, from.x - to.x} / length : Vec2{0};
}

/// For each point, the step that moves both of its edges one unit to their left. Sharp corners get a shorter one.
std::vector<Vec2> Mitres(std::span<const Vec2> points, bool closed) {
    const std::size_t count = points.size();
    std::vector<Vec2> mitres(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = LeftOf(points[(i + count - 1) % count], points[i]);
        Vec2 after = LeftOf(points[i], points[(i + 1) % count]);
        // An open line has no edge that joins its ends, so each end uses its one real edge twice.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        const Vec2 mean = (before + after) / 2.0f;
        // Dividing the mean normal by its squared length gives the exact mitre: a right angle with
        // a mean of (0.5, 0.5) gets a step of (1, 1). The floor of 0.25 limits the step to 2
        // units, and a line that doubles back gets zero.
        mitres[i] = mean / std::max(glm::dot(mean, mean), 0.25f);
    }
    return mitres;
}

/// Cuts an outline into triangles by taking off one empty corner after another.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const Vec2> points, float winding) {
    std::vector<std::size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Twice the signed area of a triangle, positive where the outline bulges outward, whichever
    // way it runs.
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Cross(points[b] - points[a], points[c] - points[a]) * winding;
    };
    std::vector<std::array<std::size_t, 3>> triangles;
    // `refused` counts the corners turned down since the last cut. A full round without a cut ends
    // the loop, so an outline that crosses itself cannot hang it.
    for (std::size_t at = 0, refused = 0; left.size() >= 3 && refused < left.size();) {
        at %= left.size();
        const std::size_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                          c = left[(at + 1) % left.size()];
        const auto inside = [&](std::size_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner without area goes at once. Others must bulge outward and hold no other
        // remaining point, and a point on the triangle's edge counts as held.
        if (turn(a, b, c) == 0 || (turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), inside))) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refused = 0;
        } else {
            ++at;
            ++refused;
        }
    }
    return triangles;
}

// Reads the first point unchecked, so the list must not be empty. `Polygon` turns away fewer than
// three points before it calls this.
Area Bounds(std::span<const Vec2> points) {
    Vec2 low = points[0], high = points[0];
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

PaintVertex Flat(Vec2 position, Vec4 color) {
    return {.position = position, .color = color};
}

} // namespace

void Painter::Polygon(std::span<const Vec2> points, const ShapeStyle& style) {
    if (points.size() < 3 || !Sees(Bounds(points).Inset(-style.border))) return;
    if (style.fill.count > 0) FillOutline(points, style.fill);
    if (style.border > 0) Stroke(points, true, style.border, style.borderColor);
}

void Painter::Polygon(std::initializer_list<Vec2> points, const ShapeStyle& style) {
    Polygon(std::span{points.begin(), points.size()}, style);
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color) {
    if (points.size() >= 2) Stroke(points, false, width, color);
}

void Painter::Polyline(std::initializer_list<Vec2> points, float width, Color color) {
    Polyline(std::span{points.begin(), points.size()}, width, color);
}

void Painter::FillOutline(std::span<const Vec2> points, const Fill& fill) {
    const Wash wash{fill, Bounds(points)};
    const float winding = Winding(points);
    const std::vector<Vec2> mitres = Mitres(points, true);
    // Mitres point left, which is outside for a clockwise outline, and the winding flips them for
    // the other kind. The solid part stops half a pixel inside the outline and the fringe ends
    // half a pixel outside, so the edge keeps its place.
    const float outward = winding * Pixel() / 2;
    const auto solid = [&](std::size_t i) { return Flat(points[i] - mitres[i] * outward, Vec4{1}); };
    const auto faded = [&](std::size_t i) { return Flat(points[i] + mitres[i] * outward, Vec4{0}); };

    for (const auto& [a, b, c] : Triangulate(points, winding)) {
        EmitWashed(std::array{solid(a), solid(b), solid(c)}, Shading::Flat, wash);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        EmitWashed(Quad{solid(i), faded(i), faded(next), solid(next)}, Shading::Flat, wash);
    }
}

void Painter::Stroke(std::span<const Vec2> points, bool closed, float width, Color color) {
    // Overlapping round-ended lines make round joins, but would show through each other in a translucent colour.
    if (color.a < 1) return Ribbon(points, closed, width, color);
    // A closed outline starts at 0 to join the last point to the first; an open one starts at 1.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        Line(points[(i + points.size() - 1) % points.size()], points[i], width, color);
    }
}

void Painter::Ribbon(std::span<const Vec2> points, bool closed, float width, Color color) {
    // The fade is centred on the true edge: width 4 with a pixel of 1 is solid to 1.5 and gone at
    // 2.5. A width below one pixel has no core and loses opacity instead, so 0.25 is drawn at a
    // quarter of its strength.
    const float pixel = Pixel(), core = std::max(width - pixel, 0.0f) / 2;
    const Vec4 solid = Shade(color) * std::min(width / pixel, 1.0f);
    const std::vector<Vec2> mitres = Mitres(points, closed);
    const std::pair<float, Vec4> lanes[] = {
        {-core - pixel, Vec4{0}}, {-core, solid}, {core, solid}, {core + pixel, Vec4{0}}};
    // Both pieces at a joint use the same mitred vertices, so they meet there instead of lying
    // over each other as the lines of `Stroke` do.
    const auto vertex = [&](std::size_t i, int lane) {
        return Flat(points[i] + mitres[i] * lanes[lane].first, lanes[lane].second);
    };
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const std::size_t before = (i + points.size() - 1) % points.size();
        for (int lane = 0; lane < 3; ++lane) {
            Emit(Quad{vertex(before, lane), vertex(i, lane), vertex(i, lane + 1), vertex(before, lane + 1)},
                 Shading::Flat);
        }
    }
}

void Painter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color) {
    const float sweep = toDegrees - fromDegrees;
    if (sweep == 0) return;
    if (std::abs(sweep) >= 360) return Ring(centre, radius, width, color);
    // Steps are at most 6°: a quarter turn makes 16 steps of 5.625°. The sign of `sweep` carries
    // through, so an arc can also run anticlockwise.
    const int steps = static_cast<int>(std::abs(sweep) / 6) + 1;
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(Polar(centre, radius, fromDegrees + sweep * step / steps));
    Ribbon(points, false, width, color);
    // The round caps overlap the ribbon's ends, which would show in a translucent colour, so such
    // an arc ends flat.
    if (color.a < 1) return;
    Circle(points.front(), width / 2, {.fill = color});
    Circle(points.back(), width / 2, {.fill = color});
}

void Painter::RadialGradient(Vec2 centre, float radius, const Fill& fill) {
    constexpr int Sectors = 30;
    if (!Sees(Area::Around(centre, Vec2{2 * radius}))) return;
    // Four colours make three bands, and a single colour still needs one.
    const int bands = std::max(fill.count - 1, 1);
    for (int band = 0; band < bands; ++band) {
        const float from = static_cast<float>(band) / bands, to = static_cast<float>(band + 1) / bands;
        const Vec4 inner = Shade(fill.At(from)), outer = Shade(fill.At(to));
        for (int sector = 0; sector < Sectors; ++sector) {
            const Vec2 a = Polar({0, 0}, radius, 360.0f * sector / Sectors);
            // Wrapping the last sector to 0° gives it exactly the first sector's points, where
            // 360° could round to others and leave a crack.
            const Vec2 b = Polar({0, 0}, radius, 360.0f * ((sector + 1) % Sectors) / Sectors);
            Emit(Quad{Flat(centre + a * from, inner), Flat(centre + a * to, outer), Flat(centre + b * to, outer),
                      Flat(centre + b * from, inner)},
                 Shading::Flat);
        }
    }
}

void Painter::Glow(Vec2 centre, float radius, Color color) {
    const auto at = [&](float strength) { return Color{color.r, color.g, color.b, color.a * strength}; };
    RadialGradient(centre, radius, {at(1), at(0.88f), at(0.58f), at(0.26f), at(0.07f), at(0)});
}

void Painter::Rays(Vec2 centre, float radius, int count, float turnDegrees, const Fill& fill) {
    constexpr float LitShare = 0.45f;
    const Vec4 inner = Shade(fill.At(0)), outer = Shade(fill.At(1));
    const float pixel = Pixel();
    for (int ray = 0; ray < count; ++ray) {
        const Vec2 first = Polar(centre, radius, turnDegrees + 360.0f * ray / count);
        // With 12 rays, each has a slot of 30° and lights 13.5° of it.
        const Vec2 last = Polar(centre, radius, turnDegrees + 360.0f * (ray + LitShare) / count);
        Emit(std::array{Flat(centre, inner), Flat(first, outer), Flat(last, outer)}, Shading::Flat);
        // The first edge is walked outward and the last one back to the centre, which puts the
        // outside of the wedge on the left of both.
        for (const auto& [tip, away] :
             {std::pair{first, LeftOf(centre, first)}, std::pair{last, LeftOf(last, centre)}}) {
            Emit(Quad{Flat(centre, inner), Flat(tip, outer), Flat(tip + away * pixel, Vec4{0}),
                      Flat(centre + away * pixel, Vec4{0})},
                 Shading::Flat);
        }
    }
}

} // namespace nd
