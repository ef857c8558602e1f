/*
 * Runs one routine that waits 40 real seconds and then calls the given action, unless StopTimeout
 * or another StartTimeout ends it first.
 */
#include "game/backend/client/timeout_controller.h"

#include "game/backend/dispatcher.h"

namespace QovGameLogic {

void TimeoutController::StartTimeout(Action onTimeOut) {
    // Otherwise the earlier routine would go on and run its action too.
    if (m_timeOut.IsRunning()) StopTimeout();
    Log::Info("star timeout");
    m_timeOut = Dispatcher::Instance()->StartRoutine(Watch(std::move(onTimeOut)));
}

void TimeoutController::StopTimeout() {
    Log::Info("stop timeout");
    std::exchange(m_timeOut, {}).Stop();
}

Routine TimeoutController::Watch(Action onTimeOut) {
    Log::Info("timeout");
    co_await RealSeconds(TIMEOUT);
    Log::Info("timeout callback");
    // Cleared first: the action may start the next watchdog.
    m_timeOut = {};
    if (onTimeOut) onTimeOut();
}

} // namespace QovGameLogic
