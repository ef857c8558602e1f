#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The money that an alert is about, whose picture it shows. Refused is a purchase that took no money, shown by the
/// mark of a miss.
enum class AlertCurrency { None, Coins, Gems, Refused };

/// The one alert of the whole game. A request made while one is open is dropped, callbacks and all.
class AlertBox {
public:
    static constexpr int ALERT_OK = 0;
    static constexpr int ALERT_YN = 1;

    /// Shows the texts as they are. The alert outlives whoever raised it, so guard the callbacks; each runs while the
    /// alert still counts as open. False when the request was dropped.
    static bool Alert(std::string title, std::string message, int modalType = ALERT_OK, Action cbok = {},
                      Action cby = {}, Action cbn = {}, bool showGoodFeedback = false,
                      AlertCurrency currency = AlertCurrency::None);

    /// True from the request until the click has been handled, or the alert has gone in any other way.
    [[nodiscard]] static bool ModalAlertIsOpen();
};

} // namespace QovGameLogic
