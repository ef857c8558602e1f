#include "engine/paint/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/paint/text/distance_field.h"
#include "engine/paint/text/typeface.h"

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
