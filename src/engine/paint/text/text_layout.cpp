#include "engine/paint/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/paint/text/typeface.h"

namespace nd {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Shrinking a wrapped text further would not make it readable.
constexpr float SmallestWrappedSize = 12;

/// A character, measured in sizes.
struct Piece {
    char32_t character;
    Glyph* glyph;
    float kerning, advance;
};

struct Line {
    std::size_t begin, end;
    float width;
};

bool IsInvisible(char32_t character) {
    const bool variationSelector = character >= 0xFE00 && character <= 0xFE0F;
    const bool zeroWidth = character >= 0x200B && character <= 0x200D;
    return variationSelector || zeroWidth || (character < U' ' && character != U'\n');
}

/// In capitals, the letters that follow a figure are a unit and keep their case: "START 3h", "ENDS IN 5h 20m".
std::u32string Capitals(std::string_view text) {
    const std::u32string written = Utf8::Decode(text);
    std::u32string shown = Utf8::Decode(ToUpper(text));
    if (shown.size() != written.size()) return shown;
    bool unit = false;
    for (std::size_t at = 0; at < written.size(); ++at) {
        const bool figure = written[at] >= U'0' && written[at] <= U'9';
        // A small letter changes when raised; a capital is already one.
        const bool letter = shown[at] != written[at] || (written[at] >= U'A' && written[at] <= U'Z');
        unit = figure || (unit && letter);
        if (unit && !figure) shown[at] = written[at];
    }
    return shown;
}

std::vector<Piece> Measure(std::string_view text, const TextStyle& style) {
    Typeface& face = Typeface::Of(style.font);
    std::vector<Piece> pieces;
    for (const char32_t character : style.capitals ? Capitals(text) : Utf8::Decode(text)) {
        if (IsInvisible(character)) continue;
        Glyph& glyph = face.Find(character == U'\n' ? U' ' : character);
        const float spacing = face.Traits().letterSpacing + (character == U' ' ? face.Traits().wordSpacing : 0);
        const float kerning = pieces.empty() ? 0 : face.Kerning(*pieces.back().glyph, glyph);
        pieces.push_back({character, &glyph, kerning, glyph.advance + spacing});
    }
    return pieces;
}

struct Paragraph {
    std::vector<Line> lines;
    bool splitsWord = false;

    Vec2 Extent(float lineHeight) const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        return {width, 1 + static_cast<float>(lines.size() - 1) * lineHeight};
    }
};

Paragraph BreakLines(const std::vector<Piece>& pieces, float room) {
    Paragraph paragraph;
    Line line{0, 0, 0};
    std::optional<Line> toLastSpace;
    const auto close = [&](Line done, std::size_t next) {
        paragraph.lines.push_back(done);
        line = {next, next, 0};
        toLastSpace.reset();
    };
    while (line.end < pieces.size()) {
        const Piece& piece = pieces[line.end];
        const float wider = line.width + piece.kerning + piece.advance;
        if (piece.character == U' ') toLastSpace = line;
        if (piece.character == U'\n') {
            close(line, line.end + 1);
        } else if (wider <= room || line.end == line.begin) {
            line = {line.begin, line.end + 1, wider};
        } else if (toLastSpace) {
            close(*toLastSpace, toLastSpace->end + 1);
        } else {
            paragraph.splitsWord = true;
            close(line, line.end);
        }
    }
    paragraph.lines.push_back(line);
    return paragraph;
}

/// Chooses the size of the letters and the lines that go with it.
std::pair<float, Paragraph> Fit(const std::vector<Piece>& pieces, const TextStyle& style, Vec2 area) {
    // The slack keeps a text whole in an area that was sized from its own measure.
    const Vec2 room{area.x > 0 ? area.x + 0.01f : Unlimited, area.y > 0 ? area.y + 0.01f : Unlimited};
    if (!style.wrap) {
        Paragraph paragraph = BreakLines(pieces, Unlimited);
        const Vec2 largest = room / glm::max(paragraph.Extent(style.lineHeight), Vec2{1e-3f});
        return {style.shrink ? std::min({style.size, largest.x, largest.y}) : style.size, std::move(paragraph)};
    }
    for (float size = style.size;; size *= 0.94f) {
        Paragraph paragraph = BreakLines(pieces, room.x / size);
        const bool fits = !paragraph.splitsWord && paragraph.Extent(style.lineHeight).y * size <= room.y;
        // With no limit on the height there is always room for another line.
        if (fits || !style.shrink || area.y <= 0 || size <= SmallestWrappedSize) return {size, std::move(paragraph)};
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 area) {
    if (style.size <= 0) return {.size = style.size};
    const std::vector<Piece> pieces = Measure(text, style);
    const auto [size, paragraph] = Fit(pieces, style, area);
    TextLayout layout{.size = size,
                      .lines = static_cast<int>(paragraph.lines.size()),
                      .splitsWord = paragraph.splitsWord,
                      .extent = paragraph.Extent(style.lineHeight) * size};

    const float across = static_cast<float>(style.align) / 2, down = static_cast<float>(style.anchor) / 2;
    float baseline = (area.y - layout.extent.y) * down + (0.5f + Typeface::Of(style.font).Traits().baseline) * size;
    for (const Line& line : paragraph.lines) {
        float pen = (area.x - line.width * size) * across;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += pieces[i].kerning * size;
            if (pieces[i].character != U' ') layout.letters.push_back({pieces[i].glyph, {pen, baseline}});
            pen += pieces[i].advance * size;
        }
        layout.end = {pen, baseline};
        baseline += style.lineHeight * size;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return LayOutText(text, style, {style.wrap ? width : 0, 0}).extent;
}

} // namespace nd
