#include "engine/paint/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "base/log.h"
#include "base/package.h"
#include "base/text.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

// The emoji font holds pictures of this one size.
constexpr int EmojiWidth = 136, EmojiHeight = 128;
constexpr float EmojiAdvance = 1.2f;
// A large emoji's picture is this many times the font's, its outline made this much steeper than the upscaled
// picture's: a ramp of about two pixels, as the font's own picture has at its size.
constexpr int LargeEmojiScale = 4;
constexpr float LargeEmojiEdge = 2;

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

/// An emoji's pixels as the font holds them, premultiplied, row 0 at the top; empty when the font cannot draw it.
std::vector<Color> ReadEmoji(FT_Face face, unsigned index) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    std::vector<Color> pixels(static_cast<std::size_t>(EmojiWidth) * EmojiHeight, Color{0, 0, 0, 0});
    for (int y = 0; y < std::min(static_cast<int>(bitmap.rows), EmojiHeight); ++y) {
        for (int x = 0; x < std::min(static_cast<int>(bitmap.width), EmojiWidth); ++x) {
            const unsigned char* bgra =
                bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch + static_cast<std::ptrdiff_t>(x) * 4;
            pixels[static_cast<std::size_t>(y) * EmojiWidth + x] = {bgra[2] / 255.0f, bgra[1] / 255.0f,
                                                                    bgra[0] / 255.0f, bgra[3] / 255.0f};
        }
    }
    return pixels;
}

/// The four weights of a cubic through the samples round a point that lies `t` past the second (Catmull-Rom): sharper
/// than a straight blend, which leaves a picture drawn several times its size soft and its outline stepped.
std::array<float, 4> CubicWeights(float t) {
    const float t2 = t * t, t3 = t2 * t;
    return {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
}

/// Which way a picture is stretched: its rows grow longer, or its columns.
enum class Way { Across, Down };

/// The premultiplied pixels, `width` by `height`, stretched `scale` times that way by cubics.
std::vector<Color> Stretch(const std::vector<Color>& pixels, int width, int height, int scale, Way way) {
    const bool across = way == Way::Across;
    const int wide = across ? width * scale : width, high = across ? height : height * scale;
    std::vector<Color> stretched(static_cast<std::size_t>(wide) * high);
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            const float from = (static_cast<float>(across ? x : y) + 0.5f) / static_cast<float>(scale) - 0.5f;
            const int first = static_cast<int>(std::floor(from));
            const std::array<float, 4> weights = CubicWeights(from - static_cast<float>(first));
            Color sum{0, 0, 0, 0};
            for (int i = 0; i < 4; ++i) {
                const int fromX = std::clamp(across ? first - 1 + i : x, 0, width - 1);
                const int fromY = std::clamp(across ? y : first - 1 + i, 0, height - 1);
                sum = sum + pixels[static_cast<std::size_t>(fromY) * width + fromX] * weights[i];
            }
            stretched[static_cast<std::size_t>(y) * wide + x] = sum;
        }
    }
    return stretched;
}

/// The premultiplied pixels at `scale` times their size, by cubics across and then down.
std::vector<Color> Upscale(const std::vector<Color>& pixels, int scale) {
    const std::vector<Color> wider = Stretch(pixels, EmojiWidth, EmojiHeight, scale, Way::Across);
    return Stretch(wider, EmojiWidth * scale, EmojiHeight, scale, Way::Down);
}

/// Puts premultiplied pixels into the texture, which holds straight alpha. Each alpha is made `edge` times steeper
/// about its middle, so that an outline upscaled into a wide ramp stands as sharp as the font draws it.
void Paint(const std::vector<Color>& pixels, int scale, float edge, Texture& texture) {
    const int width = EmojiWidth * scale, height = EmojiHeight * scale;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color pixel = pixels[static_cast<std::size_t>(y) * width + x];
            if (pixel.a <= 0) continue;
            const float alpha = std::clamp((std::min(pixel.a, 1.0f) - 0.5f) * edge + 0.5f, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            const auto straight = [&](float channel) { return std::clamp(channel / pixel.a, 0.0f, 1.0f); };
            texture.SetPixel(x, height - 1 - y, {straight(pixel.r), straight(pixel.g), straight(pixel.b), alpha});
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

SpritePtr Typeface::EmojiPicture(char32_t character, bool large) {
    static const FT_Face face = Open("NotoColorEmoji.ttf");
    // Outlives every run: pictures drawn once serve every run.
    static std::map<std::pair<char32_t, bool>, SpritePtr> pictures;
    const auto [entry, isNew] = pictures.try_emplace({character, large});
    if (const unsigned index = isNew && face ? FT_Get_Char_Index(face, character) : 0) {
        const int scale = large ? LargeEmojiScale : 1;
        const auto paint = [index, scale](Texture& texture) {
            const std::vector<Color> pixels = ReadEmoji(face, index);
            if (pixels.empty()) return;
            if (scale == 1) return Paint(pixels, 1, 1, texture);
            Paint(Upscale(pixels, scale), scale, LargeEmojiEdge, texture);
        };
        const TextureDesc size{.width = EmojiWidth * scale, .height = EmojiHeight * scale};
        entry->second = Sprite::FromTexture(Utf8::Encode({&character, 1}), Texture::Create(size, paint));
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
