/*
 * Reads the machine's clock, or a frozen moment, and adds whatever Advance has gathered. The
 * frozen moment, its zone and the advance sit in one setting behind one mutex; readers take a copy
 * through Current and compute without the lock, while writers change it under the lock.
 */
#include "base/wall_clock.h"

#include "base/process_state.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace nd::WallClock {
namespace {

struct Setting {
    std::optional<DateTime> frozenAt;
    TimeSpan frozenZone;
    TimeSpan advanced;

    bool operator==(const Setting&) const = default;
};

std::mutex mutex;
Setting setting;
// Both functions take the mutex, which is not recursive, so they must not run while it is held.
const StartState settingAtStart{[] {
                                    const std::scoped_lock lock{mutex};
                                    setting = {};
                                },
                                [] {
                                    const std::scoped_lock lock{mutex};
                                    return setting == Setting{};
                                }};

Setting Current() {
    const std::scoped_lock lock{mutex};
    return setting;
}

DateTime MachineNow() {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}

} // namespace

DateTime UtcNow() {
    const Setting now = Current();
    return (now.frozenAt ? *now.frozenAt : MachineNow()) + now.advanced;
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

std::int64_t UnixMilliseconds() {
    return UtcNow().ToUnixMilliseconds();
}

DateTime ToLocal(DateTime utc) {
    if (const Setting now = Current(); now.frozenAt) return utc + now.frozenZone;
    // The zone is looked up for the given moment, not for now, so summer time follows the date.
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

void Freeze(DateTime utc, TimeSpan localOffset) {
    const std::scoped_lock lock{mutex};
    // The advance left out here becomes zero: frozen at 12:00 and advanced by five minutes the
    // clock reads 12:05, and a new Freeze drops those five minutes.
    setting = {utc, localOffset};
}

void Advance(TimeSpan span) {
    const std::scoped_lock lock{mutex};
    setting.advanced += span;
}

bool IsFrozen() {
    return Current().frozenAt.has_value();
}

void Reset() {
    const std::scoped_lock lock{mutex};
    setting = {};
}

} // namespace nd::WallClock
