#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Answers the back key. One that lies under another screen, a modal or the input lock stays still, so that a press
/// closes only what is on top.
class AndroidBackButton : public Component {
public:
    /// Also presses the button on the same node.
    bool buttonCall = false;
    Action callback;

    void Update() override;
};

/// Lets the back key press this button.
inline void PressWithBackKey(Component& button) {
    button.node().Add<AndroidBackButton>().buttonCall = true;
}

} // namespace QovGameLogic
