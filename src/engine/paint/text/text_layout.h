#pragma once

#include <string_view>
#include <vector>

#include "engine/paint/text_style.h"

namespace nd {

struct Glyph;

/// Where each letter of a text goes inside an area.
struct TextLayout {
    struct Letter {
        Glyph* glyph;
        /// On the baseline, from the area's top left corner.
        Vec2 pen;
    };

    std::vector<Letter> letters;
    /// The size of the letters, after any shrinking.
    float size = 0;
    int lines = 0;
    /// A word too long for a line of its own was broken between letters.
    bool splitsWord = false;
    Vec2 extent{0};
    /// Where the pen rests after the last character.
    Vec2 end{0};
};

/// A side of 0 sets no limit: the text then lies around that edge as its alignment says.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 area);

} // namespace nd
