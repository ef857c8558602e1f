#include "engine/paint/draw_list.h"

#include <cmath>

namespace nd {
namespace {

// Square points. Above this, shading with a needlessly rich shader costs more than one more draw call.
constexpr float WorthOwnBatch = 60'000;

float Coverage(std::span<const PaintVertex> polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i - 1].position - polygon[0].position, b = polygon[i].position - polygon[0].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

} // namespace

void DrawList::Add(std::span<const PaintVertex> polygon, Shading shading, const std::shared_ptr<Texture>& texture) {
    if (polygon.size() < 3) return;
    const float coverage = Coverage(polygon);
    Batch& batch = BatchFor(shading, texture, coverage);
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
    batch.coverage += coverage;
}

DrawList::Batch& DrawList::BatchFor(Shading shading, const std::shared_ptr<Texture>& texture, float coverage) {
    if (!m_batches.empty()) {
        Batch& last = m_batches.back();
        const bool texturesAgree = !texture || !last.texture || texture == last.texture;
        const float wasted = shading == last.shading ? 0 : shading < last.shading ? coverage : last.coverage;
        if (texturesAgree && wasted < WorthOwnBatch) {
            last.shading = std::max(last.shading, shading);
            if (texture) last.texture = texture;
            return last;
        }
    }
    return m_batches.emplace_back(Batch{shading, texture, static_cast<std::uint32_t>(m_indices.size())});
}

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

} // namespace nd
