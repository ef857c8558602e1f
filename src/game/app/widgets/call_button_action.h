/*
 * Passes a call on as a click of the linked button, and does nothing without one.
 */
#pragma once

#include "game/prelude.h"

#include "engine/ui/button.h"

namespace QovGameLogic {

/// Presses another button.
class CallButtonAction : public Component {
public:
    Ref<nd::Button> Button;

    void Call() {
        if (Button) Button->Click();
    }
};

} // namespace QovGameLogic
