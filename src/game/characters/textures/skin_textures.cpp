/*
 * Builds the textures of a skin from its design. SkinTextures picks the painters for a kind of
 * cosmetic and Painted wraps them in a callback, which fills the swatches and then each panel
 * pixel by pixel. Heads get one texture per expression, kept in a shared list where WithExpression
 * later finds the siblings of a face.
 */
#include "game/characters/textures/skin_textures.h"

#include "game/characters/shapes/sheet.h"
#include "game/characters/textures/painters.h"

namespace QovGameLogic {
namespace {

using namespace shapes;

struct Layer {
    Panel panel;
    void (*paint)(Brush&, const SkinDesign&);
};

void PaintSwatches(Texture& texture, const SkinDesign& design) {
    const Color dark = Lerp(design.main, painters::Ink, 0.6f);
    const std::array<Color, SwatchCount> colors{design.main,     design.trim,   design.accent,
                                                painters::White, painters::Ink, dark};
    for (int y = 0; y < SwatchPixels; ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // The last swatch runs on to the right edge, because the index is clamped there.
            texture.SetPixel(x, y, colors[std::min(x / SwatchPixels, SwatchCount - 1)]);
        }
    }
}

void PaintLayer(Texture& texture, const Layer& layer, const SkinDesign& design) {
    const Panel& panel = layer.panel;
    const Vec2 step = (panel.to - panel.from) / Vec2{texture.Width(), panel.endRow - panel.firstRow};
    for (int y = panel.firstRow; y < panel.endRow; ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            // Samples the middle of each pixel: with 100 rows over a height of 1, the first row is
            // painted at 0.005 from the panel's start.
            Brush brush{.at = {panel.from.x + (x + 0.5f) * step.x, panel.from.y + (y - panel.firstRow + 0.5f) * step.y},
                        .pixel = step.y * 1.2f,
                        .color = design.main};
            layer.paint(brush, design);
            texture.SetPixel(x, y, brush.color);
        }
    }
}

TexturePtr Painted(const SkinDesign& design, const std::vector<Layer>& layers) {
    // The first layer decides the size, so all layers of one texture must belong to the same
    // sheet. Without layers only the swatches are painted.
    const Sheet sheet = layers.empty() ? PlainSheet : layers.front().panel.sheet;
    // Design and layers are captured by value, since the callback can run after the caller's own
    // are gone.
    return Texture::Create({.width = sheet.width, .height = sheet.height}, [design, layers](Texture& texture) {
        PaintSwatches(texture, design);
        for (const Layer& layer : layers) PaintLayer(texture, layer, design);
    });
}

/// A face's textures, by `Expression`.
using FaceTextures = std::array<TexturePtr, 3>;

std::vector<FaceTextures>& Faces() {
    // Outlives every run: the faces of the wardrobe, which reads each once.
    static auto& faces = *new std::vector<FaceTextures>;
    return faces;
}

TexturePtr PaintedFace(SkinDesign design, const Layer& layer) {
    // The reference holds only until the list grows again, so the entry is filled before another
    // face is added.
    FaceTextures& face = Faces().emplace_back();
    for (std::size_t i = 0; i < face.size(); ++i) {
        // The index is the expression's value, so the array's size has to match the enum, and the
        // front entry is Smile.
        design.expression = static_cast<Expression>(i);
        face[i] = Painted(design, {layer});
    }
    return face.front();
}

std::vector<Layer> LayersOf(CosmeticType kind) {
    switch (kind) {
        case CosmeticType::Eye: return {{EyePanel, painters::Eyes}};
        case CosmeticType::Shirt: return {{TrunkPanel, painters::Trunk}, {SleevePanel, painters::Sleeve}};
        case CosmeticType::Pants: return {{LegPanel, painters::PantsLeg}};
        case CosmeticType::Socks: return {{LegPanel, painters::Sock}};
        case CosmeticType::Shoes: return {{ShoePanel, painters::Shoe}};
        case CosmeticType::Ball: return {{BallPanel, painters::Ball}};
        default: return {};
    }
}

} // namespace

std::array<TexturePtr, 2> SkinTextures(CosmeticType kind, const SkinDesign& design) {
    if (kind == CosmeticType::Head) {
        return {PaintedFace(design, {FacePanel, painters::MaleFace}),
                PaintedFace(design, {FacePanel, painters::FemaleFace})};
    }
    const TexturePtr shared = Painted(design, LayersOf(kind));
    return {shared, shared};
}

TexturePtr WithExpression(const TexturePtr& face, Expression expression) {
    for (const FaceTextures& textures : Faces()) {
        // Matches a face in whichever expression it shows now, so a cheering face can go back to
        // smiling.
        if (std::ranges::count(textures, face) > 0) return textures[static_cast<std::size_t>(expression)];
    }
    return face;
}

} // namespace QovGameLogic
