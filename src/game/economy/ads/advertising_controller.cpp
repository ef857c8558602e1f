#include "game/economy/ads/advertising_controller.h"

#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void AdvertisingController::ShowErrorMessage(Action callback) {
    AlertBox::Alert(Localized("ErrorOnWatchVideoTitle"), Localized("ErrorOnWatchVideoText"), AlertBox::ALERT_OK,
                    std::move(callback));
}

} // namespace QovGameLogic
