#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A pop-up that mentions a newer version without stopping the player.
class NewVersionController {
public:
    /// `callback` runs when the pop-up is closed.
    static void Show(Action callback);
    static void Quick();

private:
    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
    static inline Ref<Node> m_popup;
    static inline const StartState m_popupAtStart{m_popup};
};

} // namespace QovGameLogic
