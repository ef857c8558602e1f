#include "game/ui/alerts/alert_box.h"

namespace QovGameLogic {

// PENDING: the alert's scene.
bool AlertBox::Alert(std::string title, std::string message, int, Action, Action, Action, bool) {
    Log::Info("AlertBox - Title: " + title + " | Message: " + message);
    return false;
}

bool AlertBox::ModalAlertIsOpen() {
    return false;
}

} // namespace QovGameLogic
