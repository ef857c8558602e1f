#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One request's share of the watchdog and the input lock. Copies refer to the same request.
class WatchedRequest {
public:
    /// Starts the watchdog. When it fires, the failure alert shows, the hold is released and `onTimeOut` runs;
    /// `onAlertClosed` is the alert's OK.
    WatchedRequest(Action onTimeOut, Action onAlertClosed = {});
    /// The same, taking a hold on the input lock first.
    WatchedRequest(bool showLoading, Action onTimeOut, Action onAlertClosed = {});

    /// Call it when a reply or an error arrives: stops the watchdog and releases the hold. After the time-out it does
    /// neither, as both may be another request's by then, and answers false.
    bool Settle() const;

private:
    struct State {
        bool holdsLock = false;
        bool timedOut = false;

        void Release();
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace QovGameLogic
