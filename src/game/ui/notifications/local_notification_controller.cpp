/*
 * Passes notifications on to the platform's notification centre, turning a wait in hours into a
 * due time in UTC.
 */
#include "game/ui/notifications/local_notification_controller.h"

#include <limits>

#include "platform/notifications/notification_center.h"

namespace QovGameLogic {
namespace {

// Random ids start here, so ids 0, 1 and 2 are never drawn and stay free for callers that choose
// their own.
constexpr int LowestUnreservedId = 3;

} // namespace

void LocalNotificationController::ScheduleNotification(double hours, std::string title, std::string message, int id) {
    platform::NotificationCenter::Schedule({
        .id = id >= 0 ? id : Random::Shared().Range(LowestUnreservedId, std::numeric_limits<int>::max()),
        .title = std::move(title),
        .message = std::move(message),
        .due = WallClock::UtcNow().AddHours(hours),
        .icon = "app_icon",
    });
}

void LocalNotificationController::CancelNotification(int id) {
    platform::NotificationCenter::Cancel(id);
}

void LocalNotificationController::CancelAllNotifications() {
    platform::NotificationCenter::CancelAll();
}

} // namespace QovGameLogic
