#pragma once

#include "base/date_time.h"

/// The calendar time of the game and the service alike, which tests can stop and move. Safe on any thread.
namespace nd::WallClock {

DateTime UtcNow();
DateTime LocalNow();
/// UtcNow as milliseconds since 1970.
std::int64_t UnixMilliseconds();
DateTime ToLocal(DateTime utc);

/// Stops the clock at a UTC reading; from then on only Advance moves it. The local zone becomes UTC plus
/// `localOffset`, so that a run is the same on every machine.
void Freeze(DateTime utc, TimeSpan localOffset = {});
/// Moves the clock, frozen or running.
void Advance(TimeSpan span);
bool IsFrozen();
/// Back to the machine's time.
void Reset();

} // namespace nd::WallClock
