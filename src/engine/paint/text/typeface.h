#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/paint/sprite.h"
#include "engine/paint/text/glyph_atlas.h"
#include "engine/paint/text_style.h"

struct FT_FaceRec_;

namespace nd {

class Typeface;

struct Glyph {
    Typeface* face = nullptr;
    unsigned index = 0;
    /// In sizes.
    float advance = 0;
    /// Set for a colour emoji, which has no outline.
    SpritePtr picture;
    std::optional<GlyphAtlas::Cell> cell;
};

/// How much of each pixel a glyph covers, the top row first.
struct GlyphCoverage {
    int width = 0, height = 0;
    /// From the pen to the top left corner.
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

/// One of the packaged fonts. Typefaces and their glyphs last as long as the process.
class Typeface {
public:
    /// All in sizes.
    struct FontTraits {
        const char* file;
        /// From the middle of a line down to its baseline.
        float baseline = 0.35f;
        float letterSpacing = 0, wordSpacing = 0;
        /// How much the letters are thickened.
        float weight = 0;
    };

    static Typeface& Of(Font font);
    /// Null for a character that the emoji font lacks. A large one is for a picture drawn several times the font's
    /// size: four times as large, upscaled smoothly and its outline kept as sharp as the font's.
    static SpritePtr EmojiPicture(char32_t character, bool large = false);

    const FontTraits& Traits() const { return m_traits; }
    /// A character that this font lacks comes from the body font or the emoji font, else shows as a question mark.
    Glyph& Find(char32_t character);
    /// Null, with a fault logged, for an unknown name.
    Glyph* Named(std::string_view name);
    /// In sizes.
    float Kerning(const Glyph& before, const Glyph& after) const;
    GlyphCoverage Render(const Glyph& glyph, int pixelsPerEm);

private:
    explicit Typeface(const FontTraits& traits);
    Glyph Load(unsigned index);

    FontTraits m_traits;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, Glyph> m_byCharacter;
    std::map<std::string, Glyph, std::less<>> m_byName;
};

} // namespace nd
