#pragma once

#include "game/sceneling_singleton.h"
#include "game/ui/notifications/push_notification.h"

namespace QovGameLogic {

/// Collects reminders while the game is played, hands them to the device when it goes to the background, and takes
/// them back when it returns. Unknown and inactive ids are ignored.
class PushNotificationController : public ScenelingSingleton<PushNotificationController> {
public:
    static constexpr const char* ACTIVE_NOTIFICATION = "APN";

    void ActiveNotification(bool active);
    [[nodiscard]] static bool IsNotificationActive();

    void ScheduleLocalNotification(int id);
    void ScheduleLocalNotification(int id, int hours);
    void UnScheduleLocalNotification(int id);

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    [[nodiscard]] PushNotification* Find(int id);
    void HandQueueToDevice();
    void ClearAll();

    std::vector<PushNotification> m_notifications;
    /// Ids, in the order they were queued.
    std::vector<int> m_notificationsToStart;
};

} // namespace QovGameLogic
