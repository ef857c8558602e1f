#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The one watchdog of all requests. Whoever starts it replaces the one before; whoever stops it stops any.
class TimeoutController {
public:
    /// Real seconds.
    static constexpr float TIMEOUT = 40;

    static void StartTimeout(Action onTimeOut);
    static void StopTimeout();

private:
    static Routine Watch(Action onTimeOut);

    static inline RoutineHandle m_timeOut;
    static inline const StartState m_timeOutAtStart{[] { m_timeOut = {}; }, [] { return !m_timeOut.IsRunning(); }};
};

} // namespace QovGameLogic
