/*
 * Draws from two generators with the same seed in step, to show that a range leaves out its top
 * and that a seed repeats its sequence.
 */
#include "base/random.h"

namespace nd {
namespace {

TEST(Random, WholeRangesLeaveOutTheTopAndRepeatFromASeed) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    // With 200 draws over four values, a missing value would point to the range and not to chance.
    for (int i = 0; i < 200; ++i) {
        const int drawn = random.Range(-1, 3);
        seen.insert(drawn);
        ASSERT_EQ(drawn, twin.Range(-1, 3));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Pick(std::vector<int>{}), std::out_of_range);
    EXPECT_THAT(random.Guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace nd
