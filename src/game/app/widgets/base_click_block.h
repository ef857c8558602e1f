#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
}

namespace QovGameLogic {

/// Sits beside a button, and can put another action in place of those that its scene wired to it.
class BaseClickBlock : public Component {
public:
    void Wake() override;

    /// With `normal` the button does what it was wired to; without, it runs `actionToCall` in place of that.
    void HandleEvents(bool normal, Action actionToCall);

protected:
    Ref<Button> m_button;
};

} // namespace QovGameLogic
