/*
 * Holds a length of time as one signed 64-bit count of ticks, so adding, negating and comparing
 * are plain integer work. The From functions scale a double through Of, which rounds and limits
 * it, while the explicit constructor takes ticks as they are. On the way out, the field functions
 * give whole parts and the Total functions the entire span as a fraction.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace nd {

/// A length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return m_ticks; }

    /// The fields of "2 days, 03:04:05.006", each cut towards zero.
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    // The remainder keeps the sign of the span, so minus 90 minutes reads as -1 hour and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Clamped to some ten thousand years, so that a wild number from outside cannot overflow a sum.
    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        // Two spans at this limit still add up within 64 bits, at 6.4e18 of some 9.2e18.
        constexpr double Limit = 3.2e18;
        const double ticks = count * static_cast<double>(unit);
        // The comparisons are ordered so that a NaN, which fails both, becomes -Limit and the cast
        // below stays defined.
        const double clamped = ticks > Limit ? Limit : ticks >= -Limit ? ticks : -Limit;
        // The cast cuts towards zero, so the half added first rounds to the nearest tick: 1.5
        // gives 2 and -1.5 gives -2.
        return TimeSpan(static_cast<std::int64_t>(clamped + (clamped < 0 ? -0.5 : 0.5)));
    }
    // Past 2^53 ticks, some 28 years, a double cannot hold every count, so single ticks may be
    // lost.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

    std::int64_t m_ticks = 0;
};

} // namespace nd
