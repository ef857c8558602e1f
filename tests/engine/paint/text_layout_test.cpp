#include "engine/paint/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/paint/text/distance_field.h"
#include "engine/paint/text/typeface.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

TEST(TextLayout, WrapsAtSpacesAndSplitsOnlyAWordThatCannotFit) {
    const TextStyle style{.wrap = true, .shrink = false};
    const float width = MeasureText("keep the", style).x;
    const std::pair<const char*, int> cases[] = {
        {"keep the", 1}, {"keep the ball up", 2}, {"a\n\nb", 3}, {"keepthekeepth", 2}};
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, style, {width, 0});
        EXPECT_EQ(layout.lines, lines) << text;
        EXPECT_LE(layout.extent.x, width + 0.1f) << text;
    }
}

/// The glyphs of the layout's last line, in order.
std::vector<const Glyph*> LastLine(const TextLayout& layout) {
    std::vector<const Glyph*> glyphs;
    for (const TextLayout::Letter& letter : layout.letters)
        if (letter.pen.y == layout.end.y) glyphs.push_back(letter.glyph);
    return glyphs;
}

std::vector<const Glyph*> GlyphsOf(std::string_view text, const TextStyle& style) {
    const TextLayout layout = LayOutText(text, style, {});
    std::vector<const Glyph*> glyphs;
    for (const TextLayout::Letter& letter : layout.letters) glyphs.push_back(letter.glyph);
    return glyphs;
}

// Each width is that of a line of the text, so that the cases hold in any font.
TEST(TextLayout, MovesAWordDownToOneLeftAloneOnTheLastLineWithoutTakingAnotherLine) {
    const TextStyle style{.wrap = true, .shrink = false};
    struct Case {
        const char *text, *widthOf, *lastLine;
        int lines;
    };
    const Case cases[] = {
        {"Keep winning and they will come.", "Keep winning and they will", "will come.", 2},
        {"Continue vencendo e eles virão.", "Continue vencendo e eles", "eles virão.", 2},
        {"Open a bag from the store to see what your stars can do.", "Open a bag from the store", "stars can do.", 3},
        {"Go\nKeep winning and they will come.", "Keep winning and they will", "will come.", 3},
        // Nothing is left alone, or moving it would break a word or take another line.
        {"Keep winning and they will come back.", "Keep winning and they will", "come back.", 2},
        {"Keep winning", "Keep winning and they will", "Keep winning", 1},
        {"Unstoppable ball", "Unstoppable", "ball", 2},
        {"Win extraordinarily big", "Win extraordinarily", "big", 2},
    };
    for (const Case& test : cases) {
        const float width = MeasureText(test.widthOf, style).x;
        const TextLayout layout = LayOutText(test.text, style, {width, 0});
        EXPECT_EQ(layout.lines, test.lines) << test.text;
        EXPECT_LE(layout.extent.x, width + 0.1f) << test.text;
        EXPECT_EQ(LastLine(layout), GlyphsOf(test.lastLine, style)) << test.text;
    }
}

// A no-break space holds a name together: it spaces as a space does, and the line breaks before the name instead.
TEST(TextLayout, ANoBreakSpaceKeepsItsWordsOnOneLine) {
    const TextStyle style{.wrap = true, .shrink = false};
    EXPECT_EQ(MeasureText("Never\u00A0Drop", style), MeasureText("Never Drop", style));
    const float width = MeasureText("Helps more players find Never", style).x;
    const TextLayout layout = LayOutText("Helps more players find Never\u00A0Drop.", style, {width, 0});
    EXPECT_EQ(layout.lines, 2);
    EXPECT_EQ(LastLine(layout), GlyphsOf("find Never Drop.", style));
}

TEST(TextLayout, ShrinksOnlyWhatWouldOverflow) {
    const Vec2 area{300, 100};
    for (const bool wrap : {false, true}) {
        EXPECT_EQ(LayOutText("Short", {.wrap = wrap}, area).size, 40);
        const TextLayout layout = LayOutText("Toque quando o anel abraçar a bola, e não antes!", {.wrap = wrap}, area);
        EXPECT_LE(layout.extent.x, area.x + 0.1f);
        EXPECT_LE(layout.extent.y, area.y + 0.1f);
        EXPECT_GT(layout.extent.x, area.x * 0.7f);
    }
}

TEST(TextLayout, CapitalsLeaveTheUnitsAfterAFigureAsWritten) {
    const std::pair<const char*, const char*> cases[] = {{"Ends in 00d 11h 59m 48s", "ENDS IN 00d 11h 59m 48s"},
                                                         {"Start 30min", "START 30min"},
                                                         {"40th place", "40th PLACE"},
                                                         {"Sky Kick x3", "SKY KICK X3"},
                                                         {"Coração 2", "CORAÇÃO 2"}};
    for (const auto& [written, shown] : cases) {
        const TextLayout raised = LayOutText(written, {.capitals = true}, {});
        const TextLayout expected = LayOutText(shown, {}, {});
        ASSERT_EQ(raised.letters.size(), expected.letters.size()) << written;
        for (std::size_t at = 0; at < raised.letters.size(); ++at)
            EXPECT_EQ(raised.letters[at].glyph, expected.letters[at].glyph) << written << " at " << at;
    }
}

TEST(TextLayout, BorrowsEmojiAndMarksUnknownCharacters) {
    const TextLayout layout = LayOutText("🏆\uFE0F漢\xff", {.font = Font::Number}, {});
    ASSERT_EQ(layout.letters.size(), 3u);
    EXPECT_TRUE(layout.letters[0].glyph->picture);
    EXPECT_EQ(layout.letters[1].glyph, &Typeface::Of(Font::Body).Find(U'?'));
}

// An emoji drawn several times the font's size takes a picture four times as large: the same picture, shrunk back, and
// its outline about as sharp as the font draws it, where the font's picture magnified showed it soft and stepped.
TEST(TextLayout, ALargeEmojiIsTheSamePictureWithAsSharpAnOutline) {
    constexpr int Scale = 4;
    const std::shared_ptr<Texture> small = Sprites::Emoji("🤝")->GetTexture();
    const std::shared_ptr<Texture> large = Sprites::LargeEmoji("🤝")->GetTexture();
    ASSERT_TRUE(small && large);
    ASSERT_EQ(large->Width(), small->Width() * Scale);
    ASSERT_EQ(large->Height(), small->Height() * Scale);
    // Of the pixels that show, how many only partly cover what lies behind them: an outline's ramp.
    const auto partly = [](Texture& texture) {
        int count = 0;
        for (int y = 0; y < texture.Height(); ++y)
            for (int x = 0; x < texture.Width(); ++x) count += std::abs(texture.GetPixel(x, y).a - 0.5f) < 0.4f;
        return count;
    };
    // Magnified, each pixel of the ramp would become Scale by Scale of them, and smoothed more than that.
    EXPECT_LT(partly(*large), partly(*small) * Scale * Scale * 3 / 4) << "a soft outline";
    float off = 0;
    for (int y = 0; y < small->Height(); ++y) {
        for (int x = 0; x < small->Width(); ++x) {
            float covered = 0;
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx) covered += large->GetPixel(x * Scale + dx, y * Scale + dy).a;
            off += std::abs(covered / (Scale * Scale) - small->GetPixel(x, y).a);
        }
    }
    EXPECT_LT(off / static_cast<float>(small->Width() * small->Height()), 0.02f) << "another picture";
}

TEST(DistanceField, MeasuresStraightToTheNearestEdge) {
    constexpr int Side = 21;
    std::vector<std::uint8_t> coverage(Side * Side);
    for (int y = 8; y <= 12; ++y) std::fill_n(&coverage[y * Side + 8], 5, 255);
    const std::vector<float> distances = SignedDistances(coverage, Side, Side);
    EXPECT_FLOAT_EQ(distances[10 * Side + 10], -2.5f);
    EXPECT_FLOAT_EQ(distances[10 * Side + 2], 5.5f);
    EXPECT_FLOAT_EQ(distances[16 * Side + 15], 4.5f);
}

} // namespace
} // namespace nd
