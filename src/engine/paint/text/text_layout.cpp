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

/// Spaces as a space does, but a line never breaks there: it holds a name such as the game's together.
constexpr char32_t NoBreakSpace = 0xA0;

bool IsSpace(char32_t character) {
    return character == U' ' || character == NoBreakSpace;
}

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
        Glyph& glyph = face.Find(IsSpace(character) || character == U'\n' ? U' ' : character);
        const float spacing = face.Traits().letterSpacing + (IsSpace(character) ? face.Traits().wordSpacing : 0);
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

/// Breaks the pieces from `begin` to `end`, which hold no line feed, at the last space that keeps each line within
/// `room`; a word longer than a line of its own is broken between letters, and says so in `splitsWord`.
std::vector<Line> Wrap(const std::vector<Piece>& pieces, std::size_t begin, std::size_t end, float room,
                       bool& splitsWord) {
    std::vector<Line> lines;
    Line line{begin, begin, 0};
    std::optional<Line> toLastSpace;
    const auto close = [&](Line done, std::size_t next) {
        lines.push_back(done);
        line = {next, next, 0};
        toLastSpace.reset();
    };
    while (line.end < end) {
        const Piece& piece = pieces[line.end];
        const float wider = line.width + piece.kerning + piece.advance;
        if (piece.character == U' ') toLastSpace = line;
        if (wider <= room || line.end == line.begin) {
            line = {line.begin, line.end + 1, wider};
        } else if (toLastSpace) {
            close(*toLastSpace, toLastSpace->end + 1);
        } else {
            splitsWord = true;
            close(line, line.end);
        }
    }
    lines.push_back(line);
    return lines;
}

bool HoldsOneWord(const std::vector<Piece>& pieces, const Line& line) {
    const auto first = pieces.begin() + static_cast<std::ptrdiff_t>(line.begin);
    const auto last = pieces.begin() + static_cast<std::ptrdiff_t>(line.end);
    return first != last && std::none_of(first, last, [](const Piece& piece) { return piece.character == U' '; });
}

std::ptrdiff_t LoneWords(const std::vector<Piece>& pieces, const std::vector<Line>& lines) {
    return std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return HoldsOneWord(pieces, line); });
}

/// A word left alone on the last line of a paragraph reads as left over. Narrower lines move words down to it, as
/// long as that needs no more lines, breaks no word and leaves fewer lines of a lone word; else the lines stay.
std::vector<Line> Balance(const std::vector<Piece>& pieces, std::vector<Line> lines) {
    // Far below a letter's width, so that each narrowing moves a word down from the widest line alone.
    constexpr float Step = 1e-3f;
    std::vector<Line> narrower = lines;
    while (narrower.size() > 1 && HoldsOneWord(pieces, narrower.back())) {
        const auto widest = std::max_element(narrower.begin(), narrower.end(),
                                             [](const Line& a, const Line& b) { return a.width < b.width; });
        const float room = widest->width - Step;
        bool splitsWord = false;
        narrower = Wrap(pieces, lines.front().begin, lines.back().end, room, splitsWord);
        if (splitsWord || narrower.size() > lines.size()) return lines;
    }
    return LoneWords(pieces, narrower) < LoneWords(pieces, lines) ? narrower : lines;
}

/// Each run of text between line feeds is a paragraph of its own.
Paragraph BreakLines(const std::vector<Piece>& pieces, float room) {
    Paragraph paragraph;
    for (std::size_t begin = 0; begin <= pieces.size();) {
        const auto feed = std::find_if(pieces.begin() + static_cast<std::ptrdiff_t>(begin), pieces.end(),
                                       [](const Piece& piece) { return piece.character == U'\n'; });
        const auto end = static_cast<std::size_t>(feed - pieces.begin());
        bool splitsWord = false;
        std::vector<Line> lines = Wrap(pieces, begin, end, room, splitsWord);
        if (!splitsWord) lines = Balance(pieces, std::move(lines));
        paragraph.splitsWord = paragraph.splitsWord || splitsWord;
        paragraph.lines.insert(paragraph.lines.end(), lines.begin(), lines.end());
        begin = end + 1;
    }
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
            if (!IsSpace(pieces[i].character)) layout.letters.push_back({pieces[i].glyph, {pen, baseline}});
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
