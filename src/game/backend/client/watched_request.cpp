/*
 * Ties a request to the watchdog and the loading screen, so that timeout and reply cannot both
 * answer: the timeout marks the state they share, and Settle then returns false.
 */
#include "game/backend/client/watched_request.h"

#include "game/backend/backend_controller.h"
#include "game/backend/client/timeout_controller.h"
#include "game/economy/ads/advertising_controller.h"

namespace QovGameLogic {

WatchedRequest::WatchedRequest(Action onTimeOut, Action onAlertClosed) {
    TimeoutController::StartTimeout([state = m_state, onTimeOut, onAlertClosed] {
        state->timedOut = true;
        AdvertisingController::ShowErrorMessage(onAlertClosed);
        state->Release();
        if (onTimeOut) onTimeOut();
    });
}

WatchedRequest::WatchedRequest(bool showLoading, Action onTimeOut, Action onAlertClosed)
    : WatchedRequest(std::move(onTimeOut), std::move(onAlertClosed)) {
    BackendController::ShowLoadingScreen(showLoading);
    m_state->holdsLock = true;
}

bool WatchedRequest::Settle() const {
    if (m_state->timedOut) return false;
    // This stops whichever watchdog is running, even one that a later request started.
    TimeoutController::StopTimeout();
    m_state->Release();
    return true;
}

void WatchedRequest::State::Release() {
    // The flag is cleared as it is read, so a request hides the screen at most once.
    if (std::exchange(holdsLock, false)) BackendController::HideLoadingScreen();
}

} // namespace QovGameLogic
