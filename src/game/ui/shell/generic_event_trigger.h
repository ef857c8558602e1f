#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Lets a clip raise an event that code listens to.
class GenericEventTrigger : public Component {
public:
    void TriggerGenericEvent() { TriggerEvent(); }

    Event<> TriggerEvent;
};

} // namespace QovGameLogic
