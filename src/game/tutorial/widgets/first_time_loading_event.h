#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Reports how long the launch took to reach a menu or a match, then destroys its node.
class FirstTimeLoadingEvent : public Component {
public:
    void Start() override;
};

} // namespace QovGameLogic
