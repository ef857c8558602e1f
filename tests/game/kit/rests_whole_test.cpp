#include "game/kit/views/rests_whole.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepSeconds;

/// Where a list of a row 600 points tall over four shorter ones, 100 apart, in a view 1000 points tall, comes to rest
/// once let go 250 points down its first row, its foot then in a gap: how far down its content the view's top then
/// stands. Its rows stand whole at both edges at the list's top, 250 points back.
float RestingTop(std::optional<float> reach) {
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
    StepSeconds(2);
    const float top = list.view.node().WorldBounds().max.y;
    const float result = list.content.WorldBounds().max.y - top;
    screen.Destroy();
    return result;
}

TEST(RestsWhole, SlidesNoFurtherThanItsReachToShowItsRowsWholeAtTheTopAsWell) {
    struct Case {
        const char* what;
        std::optional<float> reach;
        float top;
    };
    const Case cases[] = {
        {"by default half its tallest row, far enough for the list's top", {}, 0},
        {"a reach as far as the list's top", 250, 0},
        {"a shorter reach, which leaves it on a whole row at its foot", 200, 250},
    };
    for (const auto& [what, reach, top] : cases) EXPECT_NEAR(RestingTop(reach), top, 1) << what;
}

} // namespace
} // namespace QovGameLogic
