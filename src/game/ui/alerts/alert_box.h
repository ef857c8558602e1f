#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The picture beside an alert's sentence, as the kit's modal has one: the money or the energy that it is about, the
/// mark of a perfect touch for something gained, that of a miss for a purchase that took nothing or a request that
/// failed, a lock for what is not open yet, and for anything else the sign of a notice, or of a question when the
/// alert asks one. Good news (`showGoodFeedback`) shows the mark of a perfect touch in place of the notice's sign.
enum class AlertPicture { Notice, Coins, Gems, Energy, Success, Problem, Locked };

/// The one alert of the whole game. A request made while one is open is dropped, callbacks and all.
class AlertBox {
public:
    static constexpr int ALERT_OK = 0;
    static constexpr int ALERT_YN = 1;

    /// Shows the texts as they are. The alert outlives whoever raised it, so guard the callbacks; each runs while the
    /// alert still counts as open. False when the request was dropped.
    static bool Alert(std::string title, std::string message, int modalType = ALERT_OK, Action cbok = {},
                      Action cby = {}, Action cbn = {}, bool showGoodFeedback = false,
                      AlertPicture picture = AlertPicture::Notice);

    /// True from the request until the click has been handled, or the alert has gone in any other way.
    [[nodiscard]] static bool ModalAlertIsOpen();
};

} // namespace QovGameLogic
