#pragma once

#include "game/prelude.h"

#include "game/ui/effects/particle.h"

namespace QovGameLogic {

/// A coin or gem: it bursts out, always upward, before it homes in.
class ParticleCurrency : public Particle {
public:
    void Initialize(const ParticleLaunch& launch) override {
        Particle::Initialize(launch);
        const float angle = Random::Shared().Range(0.0f, Pi);
        const float reach = std::sqrt(Random::Shared().Range(0.0f, 1.0f)) * launch.burst.value_or(explosionForce);
        path.points[2] = path.points[0] + Vec3{std::cos(angle), std::sin(angle), 0} * reach;
    }

    /// In points.
    float explosionForce = 700;
    Curve followCurve{{0, 0}, {0.45f, 0.35f}, {1, 1}};

protected:
    [[nodiscard]] float Progress(float share) const override { return followCurve.Evaluate(share); }
};

} // namespace QovGameLogic
