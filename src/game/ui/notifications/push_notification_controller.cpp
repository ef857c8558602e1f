/*
 * Keeps a queue of reminder ids during play and gives it to the device when the game loses focus.
 * Wake loads the reminders that suit this edition, and the schedule calls find them by id, fix
 * their texts and queue them. Losing focus ranks those that take turns and hands everything over;
 * regaining it empties both the queue and the device. The stored preference gates both directions.
 */
#include "game/ui/notifications/push_notification_controller.h"

#include "base/package.h"
#include "game/app/edition/app_events_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/notifications/local_notification_controller.h"
#include "platform/notifications/notification_center.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

// Ids that Start queues without any event in the game asking for them.
constexpr int InactivityReminders[] = {4, 9};

void HandToDevice(const PushNotification& notification) {
    LocalNotificationController::ScheduleNotification(notification.RunTimeHours, notification.RunTimeTitle,
                                                      notification.RunTimeMessage, notification.Id);
}

} // namespace

void PushNotificationController::Wake() {
    // Only a first run lacks the key, so a player's stored "off" is not overwritten.
    if (!Preferences::HasKey(ACTIVE_NOTIFICATION)) ActiveNotification(true);
    // The player is back, so what the last run left with the device is out of date.
    ClearAll();
    const AppConnectivity edition =
        AppEventsController::OfflineMode() ? AppConnectivity::Offline : AppConnectivity::Online;
    for (const std::string& path : Package::List("PushNotification", ".json")) {
        auto notification = FromJson<PushNotification>(Package::ReadJson(path));
        notification.RunTimeHours = notification.Hours;
        // None matches neither edition, so a reminder with that value is kept in both.
        if (notification.IgnoreIf != edition) m_notifications.push_back(std::move(notification));
    }
}

void PushNotificationController::Start() {
    for (const int id : InactivityReminders) ScheduleLocalNotification(id);
}

void PushNotificationController::Update() {
    if (!Application::HasFocus()) platform::NotificationCenter::DeliverDue();
}

void PushNotificationController::OnFocus(bool focused) {
    // With reminders switched off there is nothing to take back, since ActiveNotification has
    // already cleared the queue and the device.
    if (IsNotificationActive()) focused ? ClearAll() : HandQueueToDevice();
}

void PushNotificationController::ActiveNotification(bool active) {
    Preferences::SetInt(ACTIVE_NOTIFICATION, active ? 1 : 0);
    Preferences::Save();
    if (!active) ClearAll();
}

bool PushNotificationController::IsNotificationActive() {
    return Preferences::GetInt(ACTIVE_NOTIFICATION) == 1;
}

void PushNotificationController::ScheduleLocalNotification(int id) {
    PushNotification* const notification = Find(id);
    // An id is queued once at most. Its texts are fixed here, in the language of this moment, and
    // a repeated call does not renew them.
    if (!notification || std::count(m_notificationsToStart.begin(), m_notificationsToStart.end(), id) > 0) return;
    notification->RunTimeTitle = Localized(notification->Title);
    notification->RunTimeMessage = Localized(notification->Message);
    m_notificationsToStart.push_back(id);
}

void PushNotificationController::ScheduleLocalNotification(int id, int hours) {
    // Set before the queue is looked at, so a call for an id that already waits still changes its
    // hours.
    if (PushNotification* notification = Find(id)) notification->RunTimeHours = hours;
    ScheduleLocalNotification(id);
}

void PushNotificationController::UnScheduleLocalNotification(int id) {
    if (!Find(id)) return;
    std::erase(m_notificationsToStart, id);
    LocalNotificationController::CancelNotification(id);
}

// The pointer leads into m_notifications, which grows only in Wake, so later calls may hold on to
// it.
PushNotification* PushNotificationController::Find(int id) {
    for (PushNotification& notification : m_notifications) {
        if (notification.Id == id && notification.Active) return &notification;
    }
    return nullptr;
}

void PushNotificationController::HandQueueToDevice() {
    std::vector<PushNotification*> ranked;
    for (const int id : m_notificationsToStart) {
        PushNotification* const notification = Find(id);
        // Needs no null test: only ids that Find knew were queued, and the list is not changed
        // after Wake.
        notification->UsePriority ? ranked.push_back(notification) : HandToDevice(*notification);
    }
    // Highest priority first; equal ones keep the order in which they were queued.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->Priority > b->Priority; });
    int rank = 0;
    for (PushNotification* notification : ranked) {
        // Reckoned from Hours and not from the last result, so handing over the same queue twice
        // gives the same waits. With 24 hours each, priorities 5 and 3 come after 24 and 48 hours.
        notification->RunTimeHours = notification->Hours * ++rank;
        HandToDevice(*notification);
    }
}

void PushNotificationController::ClearAll() {
    m_notificationsToStart.clear();
    LocalNotificationController::CancelAllNotifications();
}

} // namespace QovGameLogic
