#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The alert that says the service cannot be reached.
struct ConnectionAlert {
    /// Like any alert it is dropped, with its action, while another is open.
    static void Show(Action onOk);
    /// Waits for an open alert to close first. For an action that is the player's only way on.
    static void ShowWhenFree(Action onOk);
};

} // namespace QovGameLogic
