#include "game/ui/effects/particle_coin_effect.h"

namespace QovGameLogic {
namespace {

// A prize of thousands looks no richer with more pictures than this.
constexpr int MostParticles = 60;

} // namespace

void ParticleCoinEffect::Play(Template particle, int amount, const ParticleLaunch& launch, bool oneShot) {
    objectToSpawn = particle;
    spawnAmount = std::min(amount, MostParticles);
    m_launch = launch;
    isOneShot = oneShot;
}

void ParticleCoinEffect::Update() {
    if (spawnAmount < 1) return;
    const int burst = isOneShot ? spawnAmount : Random::Shared().Range(0, spawnAmount);
    spawnAmount -= burst;
    for (int count = 0; count < burst; ++count) objectToSpawn(node()).Initialize(m_launch);
}

} // namespace QovGameLogic
