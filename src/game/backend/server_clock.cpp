/*
 * Gets the time through the network manager and derives differences and countdowns from it.
 * GenericTimeRoutine asks once, then counts down by itself.
 */
#include "game/backend/server_clock.h"

#include "game/backend/network_manager.h"

namespace QovGameLogic {

void ServerClock::GetServerTime(std::function<void(DateTime)> callback, ErrorCallback onError) {
    NetworkManager::instance()->GetTime(std::move(callback), std::move(onError));
}

void ServerClock::GetTimeDiff(CountDownManager::InfoCallback callback, DateTime userDate) {
    GetServerTime([callback = std::move(callback), userDate](DateTime now) {
        CountDownManager::GetTimeDiff(callback, now, userDate);
    });
}

Routine ServerClock::GenericTimeRoutine(DateTime endDate, std::function<void(TimeSpan)> callback) {
    // Shared, because the answer may outlive this routine.
    const auto answer = std::make_shared<std::optional<TimeSpan>>();
    GetTimeDiff([answer](const CountDownManager::CountDownInfo& info) { *answer = info.Diff; }, endDate);
    while (!*answer) co_await NextFrame();

    // The second is taken off before the call: 2.5 seconds left reports 1.5, 0.5 and -0.5. An end
    // already reached reports nothing.
    for (TimeSpan left = **answer; left > TimeSpan();) {
        left = left - TimeSpan::FromSeconds(1);
        if (callback) callback(left);
        co_await RealSeconds(1);
    }
}

} // namespace QovGameLogic
