#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace nd {

enum class Font {
    Body,    ///< Sentences.
    Display, ///< Heavy italics, for titles and buttons.
    Label,   ///< Names and captions.
    Number,  ///< Narrow capitals and figures.
    Icon,    ///< Pictograms: see `Painter::Icon`.
};

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Body;
    float size = 40;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines at the area's width. A line feed always breaks.
    bool wrap = false;
    /// Makes the letters smaller until the text fits its area.
    bool shrink = true;
    bool capitals = false;
    /// How far the outline reaches beyond the letters: at most 15% of the size.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a hard shadow falls below the outlined letters.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 1};
    /// From one baseline to the next, in sizes.
    float lineHeight = 1.3f;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The room that a text takes at its full size. With a width above 0, a style that wraps does so there. Needs no GL.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);

} // namespace nd
