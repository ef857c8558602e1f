// Sprites, letters and pictograms.
#include <algorithm>
#include <utility>

#include "engine/paint/painter.h"
#include "engine/paint/sprite.h"
#include "engine/paint/text/glyph_atlas.h"
#include "engine/paint/text/text_layout.h"
#include "engine/paint/text/typeface.h"

namespace nd {
namespace {

// Of the icon font's square, in sizes above the baseline.
constexpr float IconMiddle = 0.375f;

// A 100 × 50 picture in a 100 × 100 area has ratios 1 and 2: `Cover` takes 2 and makes it 200 ×
// 100, overhanging by 50 on the left and right, while `Contain` takes 1 and leaves it 100 × 50.
// `natural` must not be zero, which `Image` checks.
Area Fitted(Vec2 natural, Area area, ImageFit fit) {
    if (fit == ImageFit::Stretch) return area;
    const Vec2 ratios = area.Size() / natural;
    const float scale = fit == ImageFit::Cover ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y);
    return Area::Around(area.Centre(), natural * scale);
}

// The direction says where the filling grows to, so `Left` starts at the right edge: a quarter of
// an area 80 wide is its rightmost 20.
Area FilledPart(Area area, float amount, FillDirection direction) {
    const Vec2 filled = area.Size() * amount;
    switch (direction) {
        case FillDirection::Left: return {area.Right() - filled.x, area.y, filled.x, area.height};
        case FillDirection::Up: return {area.x, area.Bottom() - filled.y, area.width, filled.y};
        case FillDirection::Down: return {area.x, area.y, area.width, filled.y};
        default: return {area.x, area.y, filled.x, area.height};
    }
}

/// Pictograms drawn in thin lines look lost beside heavy type unless they are thickened. In sizes.
float IconWeight(std::string_view name) {
    for (const std::string_view thin :
         {"check", "close", "arrow-left", "arrow-right", "replay", "link", "chevron", "plus"}) {
        if (name.starts_with(thin)) return 0.025f;
    }
    return 0;
}

} // namespace

void Painter::Image(const Sprite& sprite, Area area, const ImageStyle& style) {
    const Vec2 natural = sprite.Size();
    // One test covers an empty sprite, an empty area and an amount of zero. It must come before
    // `Fitted` divides by the natural size.
    if (std::min({natural.x, natural.y, area.width, area.height, style.fillAmount}) <= 0 || !Sees(area)) return;
    const Area placed = Fitted(natural, area, style.fit);
    // A contained picture is its own frame, so rounding and partial filling follow the picture and
    // not the empty space around it.
    const Area shown = style.fit == ImageFit::Contain ? placed : area;
    Save();
    Tint(style.tint);
    if (style.fillAmount < 1) {
        PartialImage(sprite, placed, shown, style);
    } else {
        WholeImage(sprite, placed, shown, style.radius);
    }
    Restore();
}

void Painter::PartialImage(const Sprite& sprite, Area placed, Area shown, const ImageStyle& style) {
    if (style.fillDirection != FillDirection::Clockwise) {
        Clip(FilledPart(shown, style.fillAmount, style.fillDirection));
        return WholeImage(sprite, placed, shown, style.radius);
    }
    // A clip must be convex, so the sweep is drawn half a turn at a time.
    const Vec2 centre = shown.Centre();
    const float sweep = 360 * style.fillAmount, far = shown.width + shown.height;
    // An amount of 0.75 sweeps 270°, drawn as 0° to 180° and 180° to 270°. Each part has its own
    // save, because clips narrow one another and the second part would have nothing left to show.
    for (float from = 0; from < sweep; from += 180) {
        const float to = std::min(from + 180, sweep);
        Save();
        // The middle point is needed at a half turn, where the centre and both ends lie on one
        // line and enclose nothing. `far` puts the outer edges beyond the picture's corners.
        ClipConvex(
            std::array{centre, Polar(centre, far, from), Polar(centre, far, (from + to) / 2), Polar(centre, far, to)});
        WholeImage(sprite, placed, shown, style.radius);
        Restore();
    }
}

void Painter::WholeImage(const Sprite& sprite, Area placed, Area shown, float radius) {
    const Vec2 scale = placed.Size() / sprite.Size();
    if (sprite.m_drawing) {
        Save();
        // Clips before the coordinates change, since `shown` is in the outer ones, and just where
        // the drawing could spill: when it is rounded, cropped or one part of a larger whole.
        if (radius > 0 || placed.Size() != shown.Size() || sprite.Size() != sprite.m_wholeSize) Clip(shown, radius);
        // Puts the part's corner on the placed corner: a part that starts at x = 10, scaled by 2
        // and placed at 100, needs its origin at 80.
        Translate(placed.Corner() - sprite.m_part.Corner() * scale);
        Scale(scale);
        sprite.m_drawing(*this, sprite.m_wholeSize);
        return Restore();
    }
    const Vec2 half = shown.Size() / 2.0f;
    // Without rounding the mask lies outside the picture, whose edge then stays hard and can be tiled.
    const Vec4 mask = radius > 0 ? Vec4{half, std::min({radius, half.x, half.y}), 0} : Vec4{half + 4 * Pixel(), 0, 0};
    // The greying is taken out while the white tint is shaded and travels in `effect` instead, so
    // that it can be applied to the picture's own colours.
    const float grey = std::exchange(m_state.grey, 0);
    const Vec4 tint = Shade({1, 1, 1, 1});
    m_state.grey = grey;
    const auto vertex = [&](Vec2 position) {
        // The quad covers `shown`, so an overhanging picture is cropped by its texture
        // coordinates. Positions run down and the texture's v runs up, hence the flip below.
        const Vec2 inWhole = (sprite.m_part.Corner() + (position - placed.Corner()) / scale) / sprite.m_wholeSize;
        return PaintVertex{.position = position,
                           .local = position - shown.Centre(),
                           .color = tint,
                           .shape = mask,
                           .uv = {inWhole.x, 1 - inWhole.y},
                           .effect = grey,
                           .kind = static_cast<float>(PaintVertex::Kind::Picture)};
    };
    Emit(Quad{vertex(shown.At(0, 0)), vertex(shown.At(1, 0)), vertex(shown.At(1, 1)), vertex(shown.At(0, 1))},
         Shading::Textured, sprite.m_texture);
}

void Painter::Text(std::string_view text, Area area, const TextStyle& style) {
    // Recorded here, and so for `TextAt` as well, even if nothing shows. A layout made earlier is
    // drawn without a record.
    m_written.emplace_back(text);
    Text(LayOutText(text, style, area.Size()), area.Corner(), style);
}

void Painter::TextAt(std::string_view text, Vec2 point, const TextStyle& style) {
    Text(text, {point.x, point.y, 0, 0}, style);
}

void Painter::Text(const TextLayout& layout, Vec2 corner, const TextStyle& style) {
    if (layout.letters.empty()) return;
    // A text may have been laid out smaller than its style asks, and its outline and shadow shrink
    // along: a size of 30 instead of 40 turns an outline of 4 into 3.
    const float shrunk = layout.size / style.size;
    const float weight = Typeface::Of(style.font).Traits().weight * layout.size;
    const float outline = style.outline * shrunk;
    // Shadow, outline and face are the same letters grown by different amounts, so each must be
    // drawn before the one that covers it.
    if (style.shadow > 0) Letters(layout, corner + Vec2{0, style.shadow * shrunk}, outline, style.shadowColor);
    if (outline > 0) Letters(layout, corner, outline, style.outlineColor);
    Letters(layout, corner, weight, style.color);
    for (const TextLayout::Letter& letter : layout.letters) {
        if (!letter.glyph->picture) continue;
        // Half an advance to the right of the pen and 0.35 sizes above the baseline. The white
        // tint keeps the picture's own colours and takes just the opacity of the text.
        const Vec2 middle = corner + letter.pen + Vec2{letter.glyph->advance / 2, -0.35f} * layout.size;
        Image(*letter.glyph->picture, Area::Around(middle, Vec2{letter.glyph->advance * layout.size}),
              {.tint = {1, 1, 1, style.color.a}});
    }
}

void Painter::Letters(const TextLayout& layout, Vec2 corner, float growth, Color color) {
    const float texel = layout.size / GlyphAtlas::TexelsPerEm;
    const float grown = std::min(growth / texel, GlyphAtlas::Spread - 2.0f);
    // The rest of a glyph's margin is surely empty, and fragments are dear.
    const float unused = std::max(GlyphAtlas::Spread - grown - Pixel() / texel - 1, 0.0f);
    const Vec4 shaded = Shade(color);
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Cell& cell = GlyphAtlas::Shared().CellOf(*letter.glyph);
        if (cell.texels.width <= 0) continue;
        // Trims what neither growth nor smoothing can reach: with a spread of 8, a growth of 2 and
        // a pixel as large as a texel, 4 texels go from each side.
        const Area texels = cell.texels.Inset(unused);
        const auto vertex = [&](Vec2 local) {
            return PaintVertex{.position = corner + letter.pen + (cell.offset + local - cell.texels.Corner()) * texel,
                               .local = local,
                               .color = shaded,
                               .shape = {0, 0, grown, 0},
                               .kind = static_cast<float>(PaintVertex::Kind::Glyph)};
        };
        // No texture is handed over, because `DrawPainting` binds the glyph atlas for the whole
        // list.
        Emit(Quad{vertex(texels.At(0, 0)), vertex(texels.At(1, 0)), vertex(texels.At(1, 1)), vertex(texels.At(0, 1))},
             Shading::Edged);
    }
}

void Painter::Icon(std::string_view name, Vec2 centre, float size, Color color, float outline, Color outlineColor) {
    Glyph* glyph = Typeface::Of(Font::Icon).Named(name);
    if (!glyph || size <= 0) return;
    // The pen starts half an advance left of the centre, with the baseline 0.375 sizes below it.
    const TextLayout layout{.letters = {{glyph, Vec2{-glyph->advance / 2, IconMiddle} * size}}, .size = size};
    const float weight = IconWeight(name) * size;
    // The outline adds to the thickening, or the thickened strokes would cover part of it.
    if (outline > 0) Letters(layout, centre, weight + outline, outlineColor);
    Letters(layout, centre, weight, color);
}

void Painter::Emoji(std::string_view emoji, Vec2 centre, float size) {
    // An emoji's picture is wider than the type size that it belongs to.
    if (const SpritePtr sprite = Sprites::Emoji(emoji)) Image(*sprite, Area::Around(centre, Vec2{size * 1.24f}));
}

} // namespace nd
