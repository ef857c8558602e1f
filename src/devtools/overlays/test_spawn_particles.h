#pragma once

#include "game/prelude.h"

#include "game/ui/effects/juiciness_utility.h"

namespace QovGameLogic {

/// Flies ten coins from one point of the world to another each time it is enabled, to look at the reward effect.
class TestSpawnParticles : public Component {
public:
    static constexpr int Coins = 10;

    void OnEnable() override;

    JuicinessParticleData particleData{.durationInSeconds = 1, .scale = 0.6f, .curveIntensity = 100};
    float totalTime = 2;
    Ref<Node> startPoint, endPoint;
};

} // namespace QovGameLogic
