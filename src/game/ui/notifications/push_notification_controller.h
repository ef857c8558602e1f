#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the reminders. This is only what start-up asks of them.
class PushNotificationController : public Component {
public:
    static PushNotificationController* Instance() {
        return &FindOrCreate<PushNotificationController>("PushNotifications");
    }

    void ScheduleLocalNotification(int /*id*/) {}
    void ActiveNotification(bool /*active*/) {}
};

} // namespace QovGameLogic
