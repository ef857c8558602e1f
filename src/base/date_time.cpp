#include "base/date_time.h"

#include "base/text.h"

#include <fmt/format.h>

#include <chrono>

namespace nd {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(DateTime moment) {
    return chrono::sys_days(chrono::days((moment.Date() - DateTime::UnixEpoch()).Days()));
}

/// Walks through a written date. After the first mismatch `Succeeded` stays false.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(text) {}

    bool Succeeded() const { return !m_failed && m_rest.empty(); }

    DateTime ReadDay() {
        const bool monthFirst = Contains(m_rest, "/");
        const std::string_view separator = monthFirst ? "/" : "-";
        const int first = Number(9999);
        const int second = NumberAfter(separator, 31);
        const int third = NumberAfter(separator, monthFirst ? 9999 : 31);
        const auto [year, month, day] =
            monthFirst ? std::array{third, first, second} : std::array{first, second, third};
        m_failed |= year < 1 || month > 12 || !CalendarDay(year, month, day).ok();
        return m_failed ? DateTime() : DateTime(year, month, day);
    }

    TimeSpan ReadTime() {
        if (!Skip("T") && !Skip(" ")) return {};
        int hour = Number(23);
        const int minute = NumberAfter(":", 59);
        const int second = Skip(":") ? Number(59) : 0;
        const TimeSpan fraction = Skip(".") ? Fraction() : TimeSpan();
        if (Skip(" AM")) hour %= 12;
        if (Skip(" PM")) hour = hour % 12 + 12;
        return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second) + fraction;
    }

    TimeSpan ReadOffset() {
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) {
            Skip("Z");
            return {};
        }
        const int hours = Number(14);
        return TimeSpan::FromMinutes(sign * (hours * 60 + NumberAfter(":", 59)));
    }

private:
    bool Skip(std::string_view expected) {
        if (!m_rest.starts_with(expected)) return false;
        m_rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view Digits() {
        const std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789"));
        m_rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(int most) {
        const int number = ParseInt(Digits()).value_or(most + 1);
        m_failed |= number > most;
        return m_failed ? 0 : number;
    }

    int NumberAfter(std::string_view separator, int most) {
        m_failed |= !Skip(separator);
        return Number(most);
    }

    TimeSpan Fraction() {
        std::string ticks(Digits());
        ticks.resize(7, '0');
        return TimeSpan(*ParseInt(ticks));
    }

    std::string_view m_rest;
    bool m_failed = false;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    *this = UnixEpoch() + TimeSpan(days * TimeSpan::TicksPerDay) +
            TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t Limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    return UnixEpoch() + TimeSpan(std::clamp(milliseconds, -Limit, Limit) * TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    DateReader reader(trimmed);
    const DateTime day = reader.ReadDay();
    const TimeSpan time = reader.ReadTime();
    const TimeSpan offset = reader.ReadOffset();
    return reader.Succeeded() ? std::optional(day + time - offset) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

// Written directly rather than through Text, as the service stamps every reply and log line with it.
std::string DateTime::ToIso() const {
    const chrono::year_month_day day = CalendarDay(*this);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(day.year()),
                    static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), Hour(), Minute(), Second());
    if (const std::int64_t fraction = m_ticks % TimeSpan::TicksPerSecond) {
        fmt::format_to(std::back_inserter(text), ".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string DateTime::Text(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [mark, value] : fields) text = Replace(text, mark, ToText(value, std::string(mark.size(), '0')));
    return text;
}

} // namespace nd
