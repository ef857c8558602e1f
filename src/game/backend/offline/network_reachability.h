#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Tests the connection by asking the game's own service, so that a machine without the internet can still play
/// against the built-in one.
struct NetworkReachability {
    /// Calls back with false after an error, or after `timeOut` real seconds of silence.
    static void TestConnection(Component& caller, std::function<void(bool)> callback, float timeOut);
};

} // namespace QovGameLogic
