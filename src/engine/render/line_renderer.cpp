/*
 * Builds a ribbon mesh from the points anew for each view, running width and colour from their
 * start to their end values.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"

namespace nd {

LineRenderer::LineRenderer() {
    material = Material::Create(Shaders::Blended);
}

void LineRenderer::SetCircle(float radius, int segments) {
    points.clear();
    // Four segments give 0, 90, 180 and 270 degrees; `loop` closes the gap, so the first point is
    // not repeated.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Pi * i / segments;
        points.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    }
    loop = true;
}

std::optional<DrawItem> LineRenderer::ItemFor(const View& view) {
    if (points.size() < 2) return std::nullopt;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // The ribbon's size is this point's index: five points give 0, 0.25 and so on to 1.
        const float along = static_cast<float>(ribbon.size()) / (points.size() - 1);
        ribbon.push_back({useWorldSpace ? point : node().ToWorld(point), Lerp(startWidth, endWidth, along),
                          Lerp(startColor, endColor, along)});
    }
    BuildRibbon(m_mesh, ribbon, loop, view.position);
    return DrawItem{&m_mesh, material.get()};
}

} // namespace nd
