/*
 * Switches the streak on or off: a ribbon through its node's active state, particles by playing or
 * stopping their system.
 */
#include "game/match/ball/ball_trail.h"

#include "engine/render/particle_system.h"

namespace QovGameLogic {

void BallTrail::SetTrail(bool isActive) {
    if (!isParticle) return node().SetActive(isActive);
    ParticleSystem& particles = *node().Get<ParticleSystem>();
    if (isActive) {
        particles.Play();
    } else {
        particles.Stop();
    }
}

} // namespace QovGameLogic
