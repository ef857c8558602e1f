/*
 * Shows the service alert either at once or from a coroutine that checks each frame until no modal
 * alert is open.
 */
#include "game/backend/connection_alert.h"

#include "game/backend/run.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

Routine ShowAfterOpenAlert(Action onOk) {
    while (AlertBox::ModalAlertIsOpen()) co_await NextFrame();
    // No suspension lies between the last check and this call, so no other main-thread code can
    // open an alert first.
    ConnectionAlert::Show(onOk);
}

} // namespace

void ConnectionAlert::Show(Action onOk) {
    AlertBox::Alert(Localized("ConnectionErrorTitle"), Localized("ConnectionErrorText"), AlertBox::ALERT_OK,
                    std::move(onOk), {}, {}, false, AlertPicture::Problem);
}

void ConnectionAlert::ShowWhenFree(Action onOk) {
    Run::Coroutine(ShowAfterOpenAlert(std::move(onOk)));
}

} // namespace QovGameLogic
