#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace nd::platform {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    /// UTC.
    DateTime due;
    std::string icon;
    ND_FIELDS(id, title, message, due, icon)
};

/// The device's reminders. The schedule is kept in the data folder; what falls due while the game is running is
/// shown as a desktop notification, where the desktop has them.
class NotificationCenter {
public:
    /// Replaces the one that has the same id.
    static void Schedule(LocalNotification notification);
    static void Cancel(int id);
    static void CancelAll();
    [[nodiscard]] static const std::vector<LocalNotification>& Scheduled();

    /// Shows those that are due, takes them off the schedule and returns them.
    static std::vector<LocalNotification> DeliverDue();
};

} // namespace nd::platform
