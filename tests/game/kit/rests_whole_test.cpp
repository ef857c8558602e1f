#include "game/kit/views/rests_whole.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepSeconds;

/// How a list of a row 600 points tall over four shorter ones, 100 apart, in a view 1000 points tall, comes to rest
/// once let go 250 points down its first row, its foot then in a gap: whether it said that it slid on a frame later,
/// and whether it still says so once at rest.
struct Rest {
    /// How far down its content the view's top then stands. Its rows stand whole at both edges at the list's top, 250
    /// points back.
    float top = 0;
    bool slid = false, stillSliding = false;
};

Rest RestingFrom(std::optional<float> reach) {
    Node& screen = kit::Screen(Scenes::Active());
    const kit::ScrollParts list =
        kit::ScrollList(screen, {.place = Place::TopLeft(0, 0, 1000, 1000), .spacing = 100, .padding = {}});
    kit::ListRows rows;
    int index = 0;
    for (const float height : {600, 200, 200, 200, 400})
        rows.rows.emplace_back(&list.content.AddChild(Format("Row{0}", index++), Place::Size(1000, height)));
    auto& rests = list.view.node().Add<kit::RestsWhole>();
    rests.rows = rows;
    rests.reach = reach;
    StepSeconds(0.1f);
    list.view.ScrollBy({0, 250});
    testing_support::StepFrames();
    Rest rest{.slid = rests.IsSliding()};
    StepSeconds(2);
    rest.stillSliding = rests.IsSliding();
    rest.top = list.content.WorldBounds().max.y - list.view.node().WorldBounds().max.y;
    screen.Destroy();
    return rest;
}

TEST(RestsWhole, SlidesNoFurtherThanItsReachToShowItsRowsWholeAtTheTopAsWell) {
    struct Case {
        const char* what;
        std::optional<float> reach;
        float top;
        bool slides;
    };
    const Case cases[] = {
        {"by default half its tallest row, far enough for the list's top", {}, 0, true},
        {"a reach as far as the list's top", 250, 0, true},
        {"a shorter reach, which leaves it on a whole row at its foot", 200, 250, false},
    };
    for (const auto& [what, reach, top, slides] : cases) {
        const Rest rest = RestingFrom(reach);
        EXPECT_NEAR(rest.top, top, 1) << what;
        EXPECT_EQ(rest.slid, slides) << what;
        EXPECT_FALSE(rest.stillSliding) << what;
    }
}

/// A list of rows of those heights, 40 points apart, in a view 1000 points tall: one of them a heading, one a tile
/// whose ribbon hangs 26 points over its top.
struct RibbonedList {
    std::vector<float> heights;
    int heading, ribboned;
};

/// How far the ribbon, once the list has come to rest after being let go that far down, reaches past the view's top or
/// its foot, in points: none where it stands whole or out of sight. And how far the list slid to rest.
std::pair<float, float> RibbonCutAtRest(const RibbonedList& shape, float letGoAt) {
    Node& screen = kit::Screen(Scenes::Active());
    const kit::ScrollParts list =
        kit::ScrollList(screen, {.place = Place::TopLeft(0, 0, 1000, 1000), .spacing = 40, .padding = {}});
    kit::ListRows rows;
    Node* ribbon = nullptr;
    for (int index = 0; index < static_cast<int>(shape.heights.size()); ++index) {
        Node& row = list.content.AddChild(Format("Row{0}", index), Place::Size(1000, shape.heights[index]));
        (index == shape.heading ? rows.headings : rows.rows).emplace_back(&row);
        if (index == shape.ribboned)
            ribbon = &kit::Tag(row, {.place = Place::Top(-26, 200, 50), .text = "BEST VALUE"}).node();
    }
    auto& rests = list.view.node().Add<kit::RestsWhole>();
    rests.rows = rows;
    rests.reach = 240;
    StepSeconds(0.1f);
    list.view.ScrollBy({0, letGoAt});
    StepSeconds(2);
    const Bounds2 view = list.view.node().WorldBounds(), words = ribbon->WorldBounds();
    const auto cut = [&words](float edge) {
        return words.min.y < edge && words.max.y > edge ? std::min(words.max.y - edge, edge - words.min.y) : 0.0f;
    };
    const float slid = list.content.WorldBounds().max.y - view.max.y - letGoAt;
    screen.Destroy();
    return {std::max(cut(view.max.y), cut(view.min.y)), slid};
}

// A rest never cuts a tile's ribbon, which hangs out of it, at either edge: the list slides the shorter way until the
// ribbon is whole or out of sight, where the tile's own rectangle alone was kept whole and a store's 'BEST VALUE' stood
// half hidden under the status bar, the shelf's heading scrolled away above it.
TEST(RestsWhole, NeverCutsARibbonThatHangsOutOfItsTile) {
    struct Case {
        const char* what;
        RibbonedList shape;
        float letGoAt;
    };
    const Case cases[] = {
        {"at the top, the shelf's heading above it out of sight", {{600, 60, 400, 520, 600, 600}, 1, 2}, 727},
        {"at the foot, its tile out of sight under it", {{700, 300, 400, 600, 600}, -1, 2}, 67},
    };
    for (const auto& [what, shape, letGoAt] : cases) {
        const auto [cut, slid] = RibbonCutAtRest(shape, letGoAt);
        EXPECT_LE(cut, 1) << what;
        EXPECT_LE(std::abs(slid), 26) << what << ": the list slid further than the ribbon's height";
    }
}

} // namespace
} // namespace QovGameLogic
