#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Spins its node about the world's up axis, keeping the tilt that it started with.
class Rotate : public Component {
public:
    static constexpr float DegreesPerSecond = 100;

    void Start() override { angle = node().Euler(); }
    void Update() override {
        angle.y += DegreesPerSecond * Time::Delta();
        node().SetEuler(angle);
    }

    Vec3 angle{0};
};

} // namespace QovGameLogic
