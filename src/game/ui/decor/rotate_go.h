#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Spins its node about its own up axis.
class rotateGO : public Component {
public:
    void Update() override { node().Rotate({0, speed * Time::Delta(), 0}); }

    /// Degrees a second.
    float speed = 100;
};

} // namespace QovGameLogic
