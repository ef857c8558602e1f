/*
 * Checks the distance from a point to a segment beside it, beyond either end and for a segment
 * without length, using 3-4-5 triangles for whole answers.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace nd {
namespace {

TEST(DistanceToSegment, MeasuresAcrossTheLineBesideIt) {
    EXPECT_FLOAT_EQ(DistanceToSegment({5, 3}, {0, 0}, {10, 0}), 3);
}

TEST(DistanceToSegment, MeasuresToTheNearerEndBeyondIt) {
    EXPECT_FLOAT_EQ(DistanceToSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(DistanceToSegment({-3, -4}, {0, 0}, {10, 0}), 5);
}

TEST(DistanceToSegment, MeasuresToThePointWhereBothEndsMeet) {
    EXPECT_FLOAT_EQ(DistanceToSegment({4, 7}, {1, 3}, {1, 3}), 5);
}

} // namespace
} // namespace nd
