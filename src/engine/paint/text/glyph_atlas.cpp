/*
 * Renders each glyph once, finer than it is stored, turns its coverage into distances and packs
 * them into one shared texture. CellOf calls Add on first use, and Add takes its place from
 * MakeRoom, which fills shelves from left to right and then downwards. Places are never given
 * back. Growing replaces the texture, so a pointer copied from GetTexture before a call to CellOf
 * may be out of date after it.
 */
#include "engine/paint/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/paint/text/distance_field.h"
#include "engine/paint/text/typeface.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

constexpr int Width = 2048, FirstHeight = 512, GreatestHeight = 4096;
// Glyphs are rendered this many times finer than they are stored, which keeps their curves smooth.
constexpr int Fineness = 3;

TexturePtr EmptyAtlas(int height) {
    return Texture::Create(
        {.width = Width, .height = height, .format = TextureFormat::Alpha, .mipmaps = false, .name = "Glyphs"});
}

/// Distances in fine pixels, for a cell of the given size in texels with the glyph inside its margin.
std::vector<float> FineDistances(const GlyphCoverage& coverage, int width, int height) {
    const int margin = GlyphAtlas::Spread * Fineness, stride = width * Fineness;
    // Starts as zeros, so the margin counts as paper and the field has room to fall off around the
    // ink.
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * height * Fineness);
    for (int y = 0; y < coverage.height; ++y) {
        const auto from = static_cast<std::size_t>(y) * coverage.width;
        const auto to = static_cast<std::size_t>(y + margin) * stride + margin;
        std::copy_n(&coverage.pixels[from], coverage.width, &padded[to]);
    }
    return SignedDistances(padded, stride, height * Fineness);
}

std::uint8_t Texel(const std::vector<float>& distances, int width, int x, int y) {
    float sum = 0;
    for (int row = y * Fineness; row < (y + 1) * Fineness; ++row) {
        for (int column = x * Fineness; column < (x + 1) * Fineness; ++column) {
            sum += distances[row * width * Fineness + column];
        }
    }
    // Nine fine distances are summed: dividing by 9 averages them and by 3 more turns fine pixels
    // into texels. An edge at 0 is then stored as 128, 12 texels outside as 0 and 12 inside as
    // 255.
    const float texels = sum / (Fineness * Fineness * Fineness);
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(0.5f - texels / (2 * GlyphAtlas::Spread), 0.0f, 1.0f) * 255));
}

} // namespace

GlyphAtlas::GlyphAtlas() : m_texture(EmptyAtlas(FirstHeight)) {}

GlyphAtlas& GlyphAtlas::Shared() {
    // Outlives every run: glyphs drawn once serve every run.
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(Glyph& glyph) {
    // An empty cell is an answer too, so blanks, pictures without a face and letters that found no
    // room are not tried again.
    if (!glyph.cell) glyph.cell = glyph.face ? Add(glyph) : Cell{};
    return *glyph.cell;
}

GlyphAtlas::Cell GlyphAtlas::Add(const Glyph& glyph) {
    const GlyphCoverage coverage = glyph.face->Render(glyph, TexelsPerEm * Fineness);
    if (coverage.pixels.empty()) return {};
    // Rounds up so that no fine column is cut off: 100 fine pixels take 34 texels, and 58 with
    // both margins.
    const int width = (coverage.width + Fineness - 1) / Fineness + 2 * Spread;
    const int height = (coverage.height + Fineness - 1) / Fineness + 2 * Spread;
    if (!MakeRoom(width, height)) {
        Log::Warn("The glyph atlas is full: a letter will be missing");
        return {};
    }

    const std::vector<float> distances = FineDistances(coverage, width, height);
    // Taken after MakeRoom, which may have put another texture in place.
    const std::span<std::uint8_t> pixels = m_texture->Pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[(m_shelfY + y) * Width + m_nextX + x] = Texel(distances, width, x, y);
    }
    m_texture->MarkChanged();

    const Vec2 corner{m_nextX, m_shelfY}, size{width, height};
    m_nextX += width;
    // The pen offset is in fine pixels to the ink, and the margin moves it out to the cell's
    // corner: a left of 6 gives 2 - 12 = -10.
    return {{corner.x, corner.y, size.x, size.y}, Vec2{coverage.left, coverage.top} / float{Fineness} - float{Spread}};
}

bool GlyphAtlas::MakeRoom(int width, int height) {
    if (m_nextX + width > Width) {
        // The next shelf begins below the tallest cell of this one.
        m_shelfY += m_shelfHeight;
        m_nextX = m_shelfHeight = 0;
    }
    if (m_shelfY + height > m_texture->Height()) {
        if (m_texture->Height() >= GreatestHeight) return false;
        // Cells are addressed in texels, so those already handed out stay right in a taller texture.
        const TexturePtr taller = EmptyAtlas(m_texture->Height() * 2);
        const std::span<const std::uint8_t> kept = m_texture->Pixels();
        // Both textures are equally wide, so the old bytes fill the first rows unchanged. Add
        // marks the new texture as changed once the glyph is written.
        std::copy(kept.begin(), kept.end(), taller->Pixels().begin());
        m_texture = taller;
    }
    m_shelfHeight = std::max(m_shelfHeight, height);
    return true;
}

} // namespace nd
