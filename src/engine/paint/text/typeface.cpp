#include "engine/paint/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "base/log.h"
#include "base/package.h"
#include "base/text.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

// The emoji font holds pictures of this one size.
constexpr int EmojiWidth = 136, EmojiHeight = 128;
constexpr float EmojiAdvance = 1.2f;

FT_Face Open(const std::string& file) {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    FT_Face face = nullptr;
    const auto path = Package::Locate("fonts/" + file);
    if (!path || FT_New_Face(library, path->c_str(), 0, &face) != 0) Log::Fault("Cannot read the font " + file);
    return face;
}

void PaintEmoji(FT_Face face, unsigned index, Texture& texture) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return;
    for (int y = 0; y < std::min(static_cast<int>(bitmap.rows), EmojiHeight); ++y) {
        for (int x = 0; x < std::min(static_cast<int>(bitmap.width), EmojiWidth); ++x) {
            // The font's pixels are premultiplied, a texture's are not.
            const unsigned char* bgra =
                bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch + static_cast<std::ptrdiff_t>(x) * 4;
            const float alpha = bgra[3];
            if (alpha == 0) continue;
            texture.SetPixel(x, EmojiHeight - 1 - y, {bgra[2] / alpha, bgra[1] / alpha, bgra[0] / alpha, alpha / 255});
        }
    }
}

} // namespace

Typeface::Typeface(const FontTraits& traits) : m_traits(traits), m_face(Open(traits.file)) {}

Typeface& Typeface::Of(Font font) {
    // Outlives every run: the fonts that the game ships.
    static Typeface faces[] = {
        Typeface{{.file = "Lato-Bold.ttf"}},
        Typeface{{.file = "Lato-BlackItalic.ttf", .baseline = 0.36f, .wordSpacing = 0.14f, .weight = 0.011f}},
        Typeface{{.file = "LeagueSpartan-ExtraBold.otf", .baseline = 0.33f, .letterSpacing = 0.03f}},
        Typeface{{.file = "BebasNeue-Bold.otf", .letterSpacing = 0.02f}},
        Typeface{{.file = "materialdesignicons-webfont.ttf", .baseline = 0.375f}},
    };
    return faces[static_cast<int>(font)];
}

SpritePtr Typeface::EmojiPicture(char32_t character) {
    static const FT_Face face = Open("NotoColorEmoji.ttf");
    // Outlives every run: pictures drawn once serve every run.
    static std::unordered_map<char32_t, SpritePtr> pictures;
    const auto [entry, isNew] = pictures.try_emplace(character);
    if (const unsigned index = isNew && face ? FT_Get_Char_Index(face, character) : 0) {
        const auto paint = [index](Texture& texture) { PaintEmoji(face, index, texture); };
        entry->second = Sprite::FromTexture(Utf8::Encode({&character, 1}),
                                            Texture::Create({.width = EmojiWidth, .height = EmojiHeight}, paint));
    }
    return entry->second;
}

Glyph Typeface::Load(unsigned index) {
    Glyph glyph{this, index};
    if (m_face && FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) == 0) {
        glyph.advance = static_cast<float>(m_face->glyph->advance.x) / m_face->units_per_EM;
    }
    return glyph;
}

Glyph& Typeface::Find(char32_t character) {
    if (const auto known = m_byCharacter.find(character); known != m_byCharacter.end()) return known->second;
    const unsigned index = m_face ? FT_Get_Char_Index(m_face, character) : 0;
    if (index != 0 || character == U'?') return m_byCharacter[character] = Load(index);
    if (this != &Of(Font::Body)) return Of(Font::Body).Find(character);
    if (SpritePtr picture = EmojiPicture(character)) {
        return m_byCharacter[character] = {.advance = EmojiAdvance, .picture = std::move(picture)};
    }
    return Find(U'?');
}

Glyph* Typeface::Named(std::string_view name) {
    auto known = m_byName.find(name);
    if (known == m_byName.end()) {
        const std::string key(name);
        const unsigned index = m_face ? FT_Get_Name_Index(m_face, key.c_str()) : 0;
        if (index == 0) Log::Fault("There is no icon named '" + key + "'");
        known = m_byName.emplace(key, Load(index)).first;
    }
    return known->second.index != 0 ? &known->second : nullptr;
}

float Typeface::Kerning(const Glyph& before, const Glyph& after) const {
    if (!m_face || before.face != this || after.face != this) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(m_face, before.index, after.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / m_face->units_per_EM;
}

GlyphCoverage Typeface::Render(const Glyph& glyph, int pixelsPerEm) {
    if (!m_face || FT_Set_Pixel_Sizes(m_face, 0, pixelsPerEm) != 0) return {};
    if (FT_Load_Glyph(m_face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Bitmap& bitmap = m_face->glyph->bitmap;
    GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), m_face->glyph->bitmap_left,
                           -m_face->glyph->bitmap_top};
    for (int y = 0; y < coverage.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    return coverage;
}

} // namespace nd
