#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"
#include "game/data/time/count_down_manager.h"

namespace QovGameLogic {

/// The service's time, from which the game's countdowns count.
class ServerClock {
public:
    /// Asks anew every time. After a service error only `onError` is called back.
    static void GetServerTime(std::function<void(DateTime)> callback, ErrorCallback onError = {});
    /// How `userDate` stands against the service's time.
    static void GetTimeDiff(CountDownManager::InfoCallback callback, DateTime userDate);
    /// Calls back with the time left once every real second, the last time with zero or just below.
    static Routine GenericTimeRoutine(DateTime endDate, std::function<void(TimeSpan)> callback);
};

} // namespace QovGameLogic
