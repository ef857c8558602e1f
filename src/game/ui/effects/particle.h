#pragma once

#include "game/prelude.h"

#include "game/ui/effects/particle_path.h"

namespace QovGameLogic {

/// A picture that flies along a path, slowly at first, and is gone at its end.
class Particle : public Component {
public:
    virtual void Initialize(const ParticleLaunch& launch);
    void Update() override;

    /// Over the flight.
    Curve scaleCurve{{0, 0}, {0.15f, 1}, {1, 0.7f}};

protected:
    /// How far along its path it is when that share of its time has passed.
    [[nodiscard]] virtual float Progress(float share) const;

    ParticlePath path;

private:
    float durationInSeconds = 1;
    float m_flightScale = 1;
    /// Below 0 while it waits to set off.
    float timer = 0;
};

} // namespace QovGameLogic
