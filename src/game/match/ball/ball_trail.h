#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The streak behind a flying ball: a ribbon on this node, or its particle system.
class BallTrail : public Component {
public:
    void SetTrail(bool isActive);

    bool isParticle = false;
};

} // namespace QovGameLogic
