#pragma once

#include "base/time_span.h"

#include <optional>
#include <string>
#include <string_view>

namespace nd {

/// A calendar reading without a zone: ticks of 100 ns since the first moment of the year 1, which is the default.
/// It stays within the years 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay); }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads ISO 8601 ("2024-03-09T14:05:00.5Z"; an offset converts to UTC) and month-first dates ("3/9/2024 2:05:00
    /// PM"). The time may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    std::int64_t ToUnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// 1 January is 1.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// "2024-03-09T14:05:00", with a fraction of a second only when there is one.
    std::string ToIso() const;
    /// Fills yyyy, MM, dd, HH, mm and ss.
    std::string Text(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t m_ticks = 0;
};

} // namespace nd
