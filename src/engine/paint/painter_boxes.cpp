// Shapes whose edges the shader finds from a distance: boxes, and the circles and lines that are boxes in disguise.
#include <algorithm>
#include <cmath>

#include "engine/paint/painter.h"

namespace nd {
namespace {

// Square points. The middle of a box that is larger than this is drawn apart, with the cheapest shader.
constexpr float WorthHollowing = 60'000;
// How far a rounded corner cuts into its box, in radii: 1 - cos 45°.
constexpr float CornerBite = 0.3f;

} // namespace

// Draws the shadow by calling itself with the shadow's colour as the fill, then the box over it.
// The nested style leaves its own shadow at the default, which must have no alpha for the
// recursion to end.
void Painter::Box(Area area, const ShapeStyle& style) {
    if (area.width <= 0 || area.height <= 0) return;
    const Shadow& shadow = style.shadow;
    const float lean = std::abs(style.skew) * area.height;
    if (!Sees(area.Inset(-(style.border + style.blur + shadow.blur + std::abs(shadow.drop) + lean)))) return;

    if (shadow.color.a > 0) {
        const float spread = style.border / 2;
        // The border straddles the area's edge, so the shadow grows by half of it: a border of 4
        // adds 2 on each side and turns a radius of 10 into 12.
        Box(area.Inset(-spread).Moved(0, shadow.drop),
            {.fill = shadow.color, .radius = style.radius + spread, .skew = style.skew, .blur = shadow.blur});
    }
    const Affine upright = m_state.transform;
    // Shifts each row by `skew * (centre.y - y)`, which leaves the middle row in place. A skew of
    // 0.5 on a height of 20 moves the top 5 to the right and the bottom 5 to the left.
    if (style.skew != 0) Transform({.y = {-style.skew, 1}, .origin = {style.skew * area.Centre().y, 0}});
    UprightBox(area, style);
    m_state.transform = upright;
}

void Painter::UprightBox(Area area, const ShapeStyle& style) {
    const Vec2 half = area.Size() / 2.0f;
    const float radius = std::min({style.radius, half.x, half.y});
    const PaintVertex shared{.color = Vec4{1},
                             .borderColor = style.border > 0 ? Shade(style.borderColor) : Vec4{0},
                             .shape = {half, radius, style.border / 2},
                             .effect = style.blur};
    // Corners carry their offset from the centre of the whole box, and the gradient spans the
    // whole box too, so the pieces of a hollowed box match where they meet.
    const auto piece = [&](Area part, Shading shading) {
        Quad quad{shared, shared, shared, shared};
        const Vec2 corners[] = {part.At(0, 0), part.At(1, 0), part.At(1, 1), part.At(0, 1)};
        for (int i = 0; i < 4; ++i) {
            quad[i].position = corners[i];
            quad[i].local = corners[i] - area.Centre();
            quad[i].kind =
                static_cast<float>(shading == Shading::Flat ? PaintVertex::Kind::Flat : PaintVertex::Kind::Box);
        }
        EmitWashed(quad, shading, {style.fill, area});
    };

    // A plain rectangle keeps hard edges, so that two of them meet without a seam.
    const bool straight = m_state.transform.x.y == 0 && m_state.transform.y.x == 0;
    if (straight && radius <= 0 && style.border <= 0 && style.blur <= 0) return piece(area, Shading::Flat);

    const float reach = style.border / 2 + std::max(style.blur, Pixel());
    // At 0.3 radii the inner rectangle's corner just clears the rounded one, and `reach` keeps it
    // out of the border and the soft edge. A radius of 20 with a border of 4, no blur and a pixel
    // of 1 gives an inset of 3 + 6 = 9.
    const Area outer = area.Inset(-reach), inner = area.Inset(reach + radius * CornerBite);
    // Clamped first, because two negative sides would multiply to a positive area.
    const float middle = std::max(inner.width, 0.0f) * std::max(inner.height, 0.0f);
    if (middle * std::abs(m_state.transform.Determinant()) < WorthHollowing) return piece(outer, Shading::Edged);

    if (style.fill.count > 0) piece(inner, Shading::Flat);
    const float rim = inner.x - outer.x;
    // The top and bottom strips take the corners and the side strips fit between them. Nothing
    // overlaps, so a translucent fill is not blended twice.
    piece({outer.x, outer.y, outer.width, rim}, Shading::Edged);
    piece({outer.x, inner.Bottom(), outer.width, rim}, Shading::Edged);
    piece({outer.x, inner.y, rim, inner.height}, Shading::Edged);
    piece({inner.Right(), inner.y, rim, inner.height}, Shading::Edged);
}

void Painter::Circle(Vec2 centre, float radius, const ShapeStyle& style) {
    ShapeStyle round = style;
    round.radius = radius;
    round.skew = 0;
    Box(Area::Around(centre, Vec2{2 * radius}), round);
}

void Painter::Ring(Vec2 centre, float radius, float width, Color color) {
    Circle(centre, radius, {.border = width, .borderColor = color});
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, const ShapeStyle& style) {
    if (radii.x <= 0 || radii.y <= 0) return;
    if (style.fill.count > 0) {
        Save();
        Translate(centre);
        Scale({radii.x / radii.y, 1});
        Circle({0, 0}, radii.y, {.fill = style.fill, .blur = style.blur, .shadow = style.shadow});
        Restore();
    }
    if (style.border <= 0) return;
    // Stretching a circle would stretch its border too.
    std::array<Vec2, 72> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] = centre + Polar({0, 0}, 1, 5.0f * i) * radii;
    Ribbon(outline, true, style.border, style.borderColor);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float length = glm::distance(from, to);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
    const Affine before = m_state.transform;
    Transform({along, {-along.y, along.x}, from});
    // Half a width is added at both ends for the round caps: length 10 and width 4 run from -2 to
    // 12. A length of zero leaves a dot.
    Box({-width / 2, -width / 2, length + width, width}, {.fill = color, .radius = width / 2});
    m_state.transform = before;
}

} // namespace nd
