#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

ND_ENUM(AppConnectivity, None, Online, Offline);

/// One kind of reminder, from content/PushNotification/.
struct PushNotification {
    int Id = 0;
    /// Text keys.
    std::string Title, Message;
    /// From the moment the game goes to the background.
    double Hours = 0;
    bool Active = true;
    /// The edition that does not use it.
    AppConnectivity IgnoreIf = AppConnectivity::None;
    /// Such reminders take turns: the n-th most important waits n times its hours.
    bool UsePriority = false;
    int Priority = 0;
    ND_FIELDS(Id, Title, Message, Hours, Active, IgnoreIf, UsePriority, Priority)

    double RunTimeHours = 0;
    std::string RunTimeTitle, RunTimeMessage;
};

} // namespace QovGameLogic
