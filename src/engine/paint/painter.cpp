// The painter's state, and the path that every polygon takes into the list.
#include "engine/paint/painter.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

PaintVertex Between(const PaintVertex& from, const PaintVertex& to, float t) {
    PaintVertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, t);
    vertex.local = glm::mix(from.local, to.local, t);
    vertex.color = glm::mix(from.color, to.color, t);
    vertex.uv = glm::mix(from.uv, to.uv, t);
    return vertex;
}

/// Keeps the part of a convex polygon where `dot(normal, position) >= offset`.
void Trim(std::vector<PaintVertex>& polygon, Vec2 normal, float offset, std::vector<PaintVertex>& scratch) {
    const auto depth = [&](const PaintVertex& vertex) { return glm::dot(normal, vertex.position) - offset; };
    if (std::all_of(polygon.begin(), polygon.end(), [&](const PaintVertex& vertex) { return depth(vertex) >= 0; })) {
        return;
    }
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PaintVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) scratch.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) scratch.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.swap(scratch);
}

std::array<Vec2, 4> Corners(Area area) {
    return {area.At(0, 0), area.At(1, 0), area.At(1, 1), area.At(0, 1)};
}

} // namespace

Painter::Painter(float pixelsPerPoint) : m_pixelsPerPoint(pixelsPerPoint) {}

void Painter::Reset(float pixelsPerPoint) {
    m_pixelsPerPoint = pixelsPerPoint;
    m_list.Clear();
    m_written.clear();
    m_state = {};
    m_saved.clear();
    m_clip.clear();
}

void Painter::Save() {
    m_state.clipPlanes = m_clip.size();
    m_saved.push_back(m_state);
}

void Painter::Restore() {
    if (m_saved.empty()) return;
    m_state = m_saved.back();
    m_saved.pop_back();
    m_clip.resize(m_state.clipPlanes);
}

void Painter::Transform(const Affine& transform) {
    m_state.transform = m_state.transform * transform;
}

void Painter::Translate(Vec2 offset) {
    Transform({.origin = offset});
}

void Painter::Scale(float factor) {
    Scale(Vec2{factor});
}

void Painter::Scale(Vec2 factors) {
    Transform({{factors.x, 0}, {0, factors.y}});
}

void Painter::Scale(float factor, Vec2 pivot) {
    Transform({{factor, 0}, {0, factor}, pivot * (1 - factor)});
}

void Painter::Rotate(float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    Transform({{cosine, sine}, {-sine, cosine}});
}

void Painter::Fade(float alpha) {
    m_state.tint.a *= std::clamp(alpha, 0.0f, 1.0f);
}

void Painter::Tint(Color color) {
    m_state.tint *= Vec4{color.r, color.g, color.b, color.a};
}

void Painter::Desaturate(float amount) {
    m_state.grey = std::max(m_state.grey, amount);
}

void Painter::Clip(Area area, float radius) {
    if (area.width <= 0 || area.height <= 0) {
        m_clip.push_back({{0, 0}, 1});
        return;
    }
    radius = std::min({radius, area.width / 2, area.height / 2});
    if (radius <= 0) return ClipConvex(Corners(area));

    const int steps = radius > 40 ? 8 : 4;
    std::vector<Vec2> outline;
    float degrees = -90;
    for (const Vec2 centre : Corners(area.Inset(radius))) {
        for (int step = 0; step <= steps; ++step)
            outline.push_back(Polar(centre, radius, degrees + 90.0f * step / steps));
        degrees += 90;
    }
    ClipConvex(outline);
}

void Painter::ClipConvex(std::span<const Vec2> corners) {
    const float inward = m_state.transform.Determinant() < 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = m_state.transform.Apply(corners[i]);
        const Vec2 edge = m_state.transform.Apply(corners[(i + 1) % corners.size()]) - from;
        if (glm::dot(edge, edge) < 1e-4f) continue;
        const Vec2 normal = Vec2{-edge.y, edge.x} * inward;
        m_clip.push_back({normal, glm::dot(normal, from)});
    }
}

bool Painter::Sees(Area area) const {
    if (m_state.tint.a <= 0 || m_state.transform.Determinant() == 0) return false;
    std::array<Vec2, 4> corners = Corners(area);
    for (Vec2& corner : corners) corner = m_state.transform.Apply(corner);
    return std::all_of(m_clip.begin(), m_clip.end(), [&](const HalfPlane& plane) {
        return std::any_of(corners.begin(), corners.end(),
                           [&](Vec2 corner) { return glm::dot(plane.normal, corner) >= plane.offset; });
    });
}

Vec2 Painter::Polar(Vec2 centre, float radius, float degrees) {
    return centre + Vec2{std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))} * radius;
}

Vec4 Painter::Shade(Color color) const {
    Vec3 rgb{color.r, color.g, color.b};
    if (m_state.grey > 0) rgb = glm::mix(rgb, Vec3{glm::dot(rgb, Vec3{0.3f, 0.59f, 0.11f})}, m_state.grey);
    const Vec4 tinted = glm::clamp(Vec4{rgb, color.a} * m_state.tint, 0.0f, 1.0f);
    return {Vec3{tinted} * tinted.a, tinted.a};
}

float Painter::Pixel() const {
    return 1 / std::max(std::sqrt(std::abs(m_state.transform.Determinant())) * m_pixelsPerPoint, 1e-3f);
}

void Painter::Emit(std::span<const PaintVertex> polygon, Shading shading, const std::shared_ptr<Texture>& texture) {
    m_polygon.assign(polygon.begin(), polygon.end());
    for (PaintVertex& vertex : m_polygon) vertex.position = m_state.transform.Apply(vertex.position);
    for (const HalfPlane& plane : m_clip) Trim(m_polygon, plane.normal, plane.offset, m_scratch);
    m_list.Add(m_polygon, shading, texture);
}

void Painter::EmitWashed(std::span<const PaintVertex> polygon, Shading shading, const Wash& wash) {
    const Vec2 axis = wash.fill.sideways ? Vec2{1, 0} : Vec2{0, 1};
    const float start = glm::dot(axis, wash.span.Corner());
    const float length = std::max(glm::dot(axis, wash.span.Size()), 1e-3f);
    // Colours blend linearly across a polygon, so one that spans several stops is cut at each of them.
    const int bands = std::max(wash.fill.count - 1, 1);
    for (int band = 0; band < bands; ++band) {
        m_band.assign(polygon.begin(), polygon.end());
        if (band > 0) Trim(m_band, axis, start + length * band / bands, m_scratch);
        if (band + 1 < bands) Trim(m_band, -axis, -(start + length * (band + 1) / bands), m_scratch);
        for (PaintVertex& vertex : m_band) {
            vertex.color = Shade(wash.fill.At((glm::dot(axis, vertex.position) - start) / length)) * vertex.color.a;
        }
        Emit(m_band, shading);
    }
}

} // namespace nd
