#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The game's door to the device's notifications.
class LocalNotificationController {
public:
    /// An id below 0 is replaced by a random one.
    static void ScheduleNotification(double hours, std::string title, std::string message, int id = -1);
    static void CancelNotification(int id);
    static void CancelAllNotifications();
};

} // namespace QovGameLogic
