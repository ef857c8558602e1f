/*
 * Builds a flat strip along a path, turned at each point to lie square to both the path and the
 * line of sight. Each point adds a low and a high vertex, which a quad joins to the pair before.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

namespace nd {

void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool loop, Vec3 eye) {
    mesh.Clear();
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    const auto at = [&](int i) -> const RibbonPoint& {
        return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };

    // A loop comes back to its first point with u = 1, so 4 points give 4 segments and 5 pairs of
    // vertices.
    const int segments = loop ? count : count - 1;
    Vec3 across{0, 1, 0};
    for (int i = 0; i <= segments; ++i) {
        const RibbonPoint& point = at(i);
        const Vec3 sideways = glm::cross(at(i + 1).position - at(i - 1).position, eye - point.position);
        // Neighbours that coincide, or a path aimed straight at the eye, give no direction. The
        // last good one is kept, as normalizing a zero vector would give NaN.
        if (glm::length(sideways) > 1e-9f) across = glm::normalize(sideways);
        const float u = static_cast<float>(i) / segments;
        const Vec3 half = across * (point.width / 2);
        const std::uint32_t low =
            mesh.AddVertex({.position = point.position - half, .uv = {u, 0}, .color = point.color});
        const std::uint32_t high =
            mesh.AddVertex({.position = point.position + half, .uv = {u, 1}, .color = point.color});
        if (i > 0) mesh.AddQuad(low - 2, high - 2, high, low);
    }
}

} // namespace nd
