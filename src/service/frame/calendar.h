#pragma once

#include <cstdint>

/// The service counts time in milliseconds since 1970. Days begin at midnight UTC, and weeks on Monday.
namespace nd::service {

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t Week = 7 * Day;

/// 1970 began on a Thursday.
constexpr std::int64_t FirstWeekHeadStart = 3 * Day;

[[nodiscard]] constexpr std::int64_t DayNumber(std::int64_t time) {
    return time / Day;
}
[[nodiscard]] constexpr std::int64_t WeekNumber(std::int64_t time) {
    return (time + FirstWeekHeadStart) / Week;
}
[[nodiscard]] constexpr std::int64_t EndOfDay(std::int64_t time) {
    return (DayNumber(time) + 1) * Day;
}
[[nodiscard]] constexpr std::int64_t EndOfWeek(std::int64_t time) {
    return (WeekNumber(time) + 1) * Week - FirstWeekHeadStart;
}

} // namespace nd::service
