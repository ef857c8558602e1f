#pragma once

#include "game/prelude.h"

#include "game/ui/effects/particle.h"

namespace QovGameLogic {

/// Releases the particles of one flight, in bursts of random size.
class ParticleCoinEffect : public Component {
public:
    /// Builds one particle under the given node.
    using Template = Particle& (*)(Node&);

    void Play(Template particle, int amount, const ParticleLaunch& launch, bool oneShot);
    void Update() override;

private:
    Template objectToSpawn = nullptr;
    int spawnAmount = 0;
    bool isOneShot = false;
    ParticleLaunch m_launch;
};

} // namespace QovGameLogic
