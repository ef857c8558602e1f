#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Fetches the paid supporter pack from the service, part by part. How far it got is stored, so a grant that broke off
/// goes on from there, even after a restart.
class SupporterPackGrant {
public:
    [[nodiscard]] static bool IsUnfinished();
    /// `onFinished` runs once the player has it all. A step that fails shows an alert instead.
    static void Run(Action onFinished);
};

} // namespace QovGameLogic
