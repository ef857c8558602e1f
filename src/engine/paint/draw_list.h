#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace nd {

class Texture;

/// How much work a fragment needs. Each level can also draw everything that the levels before it can.
enum class Shading { Flat, Edged, Textured };

/// The layout is repeated in content/shaders/ui.glsl. Colours are premultiplied.
struct PaintVertex {
    enum class Kind { Flat, Box, Glyph, Picture };

    Vec2 position{0};
    /// From a box's centre, or in texels of the glyph atlas.
    Vec2 local{0};
    Vec4 color{0};
    Vec4 borderColor{0};
    /// Half the width, half the height, the corner radius (a glyph's growth), half the border.
    Vec4 shape{0};
    Vec2 uv{0};
    /// The blur of an edge, or how grey a picture is.
    float effect = 0;
    float kind = 0;
};

/// Triangles in drawing order, gathered into as few batches as pays.
class DrawList {
public:
    struct Batch {
        Shading shading = Shading::Flat;
        std::shared_ptr<Texture> texture;
        std::uint32_t firstIndex = 0, indexCount = 0;
        /// In square points.
        float coverage = 0;
    };

    /// Adds a convex polygon.
    void Add(std::span<const PaintVertex> polygon, Shading shading, const std::shared_ptr<Texture>& texture);
    void Clear();

    const std::vector<PaintVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    Batch& BatchFor(Shading shading, const std::shared_ptr<Texture>& texture, float coverage);

    std::vector<PaintVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
};

} // namespace nd
