#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace nd {
namespace {

// Two rectangles overlap when they share some area, either way round; touching along an edge or at a corner is not
// overlapping, nor is lying side by side with a gap.
TEST(Bounds2Overlaps, OnlyRectanglesThatShareSomeAreaOverlap) {
    const Bounds2 box{{0, 0}, {10, 10}};
    struct Case {
        const char* what;
        Bounds2 other;
        bool overlaps;
    };
    for (const auto& [what, other, overlaps] : std::initializer_list<Case>{
             {"the same", box, true},
             {"inside", {{2, 2}, {4, 4}}, true},
             {"around", {{-5, -5}, {15, 15}}, true},
             {"across a corner", {{8, 8}, {12, 12}}, true},
             {"across one side only", {{-5, 2}, {15, 4}}, true},
             {"touching the right edge", {{10, 0}, {20, 10}}, false},
             {"touching the top edge", {{0, 10}, {10, 20}}, false},
             {"touching a corner", {{10, 10}, {20, 20}}, false},
             {"beside, at the same height", {{11, 0}, {20, 10}}, false},
             {"above, at the same width", {{0, 11}, {10, 20}}, false},
             {"level with it across, far above", {{2, 30}, {4, 40}}, false},
         }) {
        SCOPED_TRACE(what);
        EXPECT_EQ(box.Overlaps(other), overlaps);
        EXPECT_EQ(other.Overlaps(box), overlaps);
    }
}

} // namespace
} // namespace nd
