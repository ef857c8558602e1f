/*
 * Leaves marks behind a moving node and draws them as a ribbon that faces the viewer. `LateUpdate`
 * ages, drops and adds marks; `ItemFor` rebuilds the one mesh for each view, so an item holds only
 * until the next call.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/ribbon.h"
#include "engine/time/time.h"

namespace nd {

TrailRenderer::TrailRenderer() {
    material = Material::Create(Shaders::Blended);
}

void TrailRenderer::LateUpdate() {
    // Ageing comes before adding, so that a new mark starts at age 0.
    for (Mark& mark : m_marks) mark.age += Time::Delta();
    std::erase_if(m_marks, [this](const Mark& mark) { return mark.age > time; });
    const Vec3 here = node().Position();
    if (emitting && (m_marks.empty() || glm::distance(m_marks.back().position, here) >= minVertexDistance)) {
        m_marks.push_back({here, 0});
    }
}

std::optional<DrawItem> TrailRenderer::ItemFor(const View& view) {
    if (m_marks.size() < 2) return std::nullopt;
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : m_marks) {
        // Measured against the oldest mark and not against `time`, so a trail that is still
        // growing already tapers fully: ages 0.2, 0.1 and 0 give 1, 0.5 and 0.
        const float along = InverseLerp(0, m_marks.front().age, mark.age);
        ribbon.push_back({mark.position, Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)});
    }
    BuildRibbon(m_mesh, ribbon, false, view.position);
    // The marks are world positions, so `meshToWorld` stays the identity.
    return DrawItem{&m_mesh, material.get()};
}

} // namespace nd
