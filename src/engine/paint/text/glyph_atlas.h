#pragma once

#include <memory>

#include "engine/paint/area.h"

namespace nd {

struct Glyph;
class Texture;

/// One texture that holds, for each glyph drawn so far, the distance to its outline. Letters of any size, thickened
/// or not, are cut from that distance. Its rows run down, as the painter's do.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 64;
    /// The distance in texels at which the field ends. content/shaders/ui.glsl repeats it.
    static constexpr int Spread = 12;

    struct Cell {
        /// Empty for a glyph with no ink.
        Area texels;
        /// From the pen to the cell's top left corner.
        Vec2 offset{0};
    };

    static GlyphAtlas& Shared();

    /// Renders the glyph on first use.
    const Cell& CellOf(Glyph& glyph);
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

private:
    GlyphAtlas();
    Cell Add(const Glyph& glyph);
    bool MakeRoom(int width, int height);

    std::shared_ptr<Texture> m_texture;
    int m_nextX = 0, m_shelfY = 0, m_shelfHeight = 0;
};

} // namespace nd
