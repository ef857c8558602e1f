/*
 * Checks date parsing, tick arithmetic and the clock that tests can freeze.
 */
#include "base/wall_clock.h"

namespace nd {
namespace {

TEST(DateTime, ReadsIsoAndMonthFirstDates) {
    // An offset is taken off to reach UTC: 23:00 at -03:00 becomes 02:00 on the next day.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00"},
        {"2024-03-09T14:05:06.250Z", "2024-03-09T14:05:06.25"},
        {"2024-03-09T23:00:00-03:00", "2024-03-10T02:00:00"},
        {"3/9/2024 12:05:00 AM", "2024-03-09T00:05:00"},
        {"12/31/1969 2:05 PM", "1969-12-31T14:05:00"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIso(), iso);
    for (const char* text : {"", "2023-02-29", "13/1/2024", "2024-01-01T25:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    // 719162 days lie between the two dates, at 864000000000 ticks of 100 nanoseconds each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709993100000), DateTime(2024, 3, 9, 14, 5));
    EXPECT_EQ(DateTime(2024, 3, 9).DayOfWeek(), 6);
    // Far too many days stop at the last year, 9999, instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).AddDays(1e30).Year(), 9999);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.5).Seconds(), 0);
}

TEST(WallClock, MovesOnlyWhenAdvancedOnceFrozen) {
    WallClock::Freeze(DateTime(2024, 3, 9), TimeSpan::FromHours(-3));
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 3, 9, 1));
    EXPECT_EQ(WallClock::LocalNow(), DateTime(2024, 3, 8, 22));
    // The frozen time is shared by the whole process and would otherwise reach later tests.
    WallClock::Reset();
}

} // namespace
} // namespace nd
