#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Holds the head's look-at switch where a developer sets it, whatever else changes it, for as long as it is active.
class HeadAnimationTester : public Component {
public:
    void Update() override;

    bool testHeadAnimation = false;
};

} // namespace QovGameLogic
