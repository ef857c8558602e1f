#include "service/frame/limits.h"

namespace nd::service {

namespace {

struct Uses {
    std::int64_t period = 0;
    int count = 0;
    ND_FIELDS(period, count)
};

struct KeptCharge {
    std::string key;
    std::string reply;
    ND_FIELDS(key, reply)
};

constexpr const char* KeptChargesKey = "chargeKeys";
constexpr std::size_t MostKeptCharges = 32;

std::string UsesKey(std::string_view name) {
    return std::string("uses/").append(name);
}

/// The future that a pace has booked, and when it last booked it.
struct Booking {
    std::int64_t until = 0;
    std::int64_t at = 0;
    ND_FIELDS(until, at)
};

std::int64_t CurrentPeriod(const Player& player, Period period) {
    const std::int64_t now = player.Surroundings().now;
    return period == Period::Day ? DayNumber(now) : period == Period::Week ? WeekNumber(now) : 0;
}

} // namespace

int TimesUsed(const Player& player, std::string_view name, Period period) {
    const auto uses = player.Private<Uses>(UsesKey(name));
    return uses.period == CurrentPeriod(player, period) ? uses.count : 0;
}

bool TryUse(Player& player, std::string_view name, Period period, int times) {
    const int used = TimesUsed(player, name, period);
    if (used >= times) return false;
    player.SetPrivate(UsesKey(name), Uses{CurrentPeriod(player, period), used + 1});
    return true;
}

bool TryKeepPace(Player& player, std::string_view name, Pace pace) {
    const std::string key = std::string("pace/").append(name);
    const std::int64_t now = player.Surroundings().now;
    const std::int64_t step = pace.seconds * Second;
    const std::int64_t furthest = now + pace.burst * step;

    // Each use books one step of the future. A booking beyond the furthest means that the clock was set back.
    std::int64_t bookedUntil = std::max(now, player.Private<std::int64_t>(key));
    if (bookedUntil > furthest) bookedUntil = now;
    if (bookedUntil + step > furthest) return false;
    player.SetPrivate(key, bookedUntil + step);
    return true;
}

bool TryKeepMatchPace(Player& player, std::string_view name, int shortestMilliseconds) {
    const std::string key = std::string("matchPace/").append(name);
    const std::int64_t now = player.Surroundings().now;
    // A match takes some time, however little its tricks ask for.
    const std::int64_t step = std::max(shortestMilliseconds, 1);
    const std::int64_t furthest = now + player.Surroundings().data.Tuned().matchBurst * step;

    // Each result books its match's length of the future. The step differs by mode, so a clock set back is told by
    // the time of the last booking, not by how far ahead it reaches.
    Booking booking = player.Private<Booking>(key);
    if (booking.at > now) booking = {};
    const std::int64_t start = std::max(now, booking.until);
    if (start + step > furthest) return false;
    player.SetPrivate(key, Booking{start + step, now});
    return true;
}

std::optional<Json> KeptReply(const Player& player, std::string_view key) {
    for (const KeptCharge& kept : player.Private<std::vector<KeptCharge>>(KeptChargesKey)) {
        if (kept.key == key) return Json::TryParse(kept.reply);
    }
    return std::nullopt;
}

void KeepReply(Player& player, std::string_view key, const Json& reply) {
    auto kept = player.Private<std::vector<KeptCharge>>(KeptChargesKey);
    kept.push_back({std::string(key), reply.Dump()});
    if (kept.size() > MostKeptCharges) kept.erase(kept.begin());
    player.SetPrivate(KeptChargesKey, kept);
}

} // namespace nd::service
