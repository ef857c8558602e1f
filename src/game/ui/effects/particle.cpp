/*
 * Moves a picture from launch to destruction. Initialize must run before the first Update, as it
 * sets the path, the duration and a random wait, which is held as a negative timer.
 */
#include "game/ui/effects/particle.h"

namespace QovGameLogic {
namespace {

// Callers give scales from below 1 up to 30 for the same templates.
constexpr float SmallestScale = 0.9f, LargestScale = 1.3f;

} // namespace

void Particle::Initialize(const ParticleLaunch& launch) {
    path = ParticlePath{launch};
    durationInSeconds = launch.durationInSeconds;
    // A start scale of 30 becomes 1.3, and the flight scale then falls between 0.65 and 1.3.
    const float scale = std::clamp(launch.startScale, SmallestScale, LargestScale);
    m_flightScale = Random::Shared().Range(scale / 2, scale);
    timer = -Random::Shared().Range(0.0f, launch.initDelay);
    node().SetPosition(path.At(0));
    node().SetLocalScale(scale * scaleCurve.Evaluate(0));
}

void Particle::Update() {
    timer += Time::Delta();
    if (timer < 0) return;
    if (timer >= durationInSeconds) return node().Destroy();
    const float share = timer / durationInSeconds;
    node().SetPosition(path.At(Progress(share)));
    node().SetLocalScale(m_flightScale * scaleCurve.Evaluate(share));
}

float Particle::Progress(float share) const {
    // Eases in along a circle: at 0.6 of the time it has covered 0.2 of the path.
    return 1 - std::sqrt(1 - share * share);
}

} // namespace QovGameLogic
