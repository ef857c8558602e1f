/*
 * Simulates particles in world space and turns them into camera-facing quads. LateUpdate ages and
 * moves the living, then emits what is due, while ItemFor rebuilds the mesh from the particles for
 * the view that asks. Play and Stop switch only the emission, so a system counts as playing until
 * its last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "base/process_state.h"
#include "engine/time/time.h"

namespace nd {
namespace {

/// Seeds each system's dice, so that a run plays alike whatever ran before it.
std::uint32_t systemsMade = 0;
const StartState systemsMadeAtStart{systemsMade};

} // namespace

// The multiplier is odd, so different counts give different 32-bit seeds.
ParticleSystem::ParticleSystem() : m_dice(++systemsMade * 2654435761u) {
    material = Material::Create(Shaders::Blended, Color::White(), Texture::SoftDot());
}

void ParticleSystem::Play() {
    m_justEnabled = false;
    if (m_emitting) return;
    m_emitting = true;
    m_elapsed = 0;
    // The burst is only noted as due here; the next EmitFor releases it.
    m_due = settings.burst;
}

void ParticleSystem::Stop() {
    // Clearing m_justEnabled also calls off an automatic start that has not yet happened.
    m_emitting = m_justEnabled = false;
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    // The start waits for the first update after enabling, so settings assigned in between still
    // count.
    if (std::exchange(m_justEnabled, false) && settings.playOnEnable) Play();
    if (!IsPlaying()) return;
    // Moving comes before emitting, so new particles are first seen where they were born, at age
    // zero.
    Advance(Time::Delta());
    if (m_emitting) EmitFor(Time::Delta());
    // Reached only by a system that was playing at the start of this update, so one that never
    // started is not destroyed.
    if (!IsPlaying() && settings.destroyWhenDone) node().Destroy();
}

void ParticleSystem::EmitFor(float seconds) {
    m_due += settings.rate * seconds;
    // At 30 a second and 60 frames a second each frame adds 0.5, so every second frame emits one.
    // Particles refused by maxParticles are dropped, not owed.
    const int count = static_cast<int>(m_due);
    m_due -= count;
    Emit(count);

    m_elapsed += seconds;
    if (!settings.loop) {
        // With a rate of zero the burst above was all there is, and emission ends after one update
        // whatever the duration.
        m_emitting = settings.rate > 0 && m_elapsed < settings.duration;
    } else if (m_elapsed >= settings.duration) {
        m_elapsed = 0;
        m_due += settings.burst;
    }
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        // Braces evaluate from left to right, which fixes the order of the draws. Adding or moving
        // a draw changes every value after it.
        const Vec3 offset{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        const Vec3 direction = RandomDirection();
        const auto color = static_cast<std::size_t>(Draw({0, settings.colors.size()}));
        m_particles.push_back({.position = node().ToWorld(offset * settings.area),
                               .velocity = direction * Draw(settings.speed),
                               .color = color < settings.colors.size() ? settings.colors[color] : Color::White(),
                               .size = Draw(settings.size),
                               .angle = settings.spin == Vec2(0) ? 0 : Draw({0, 360}),
                               .spin = Draw(settings.spin),
                               .lifetime = Draw(settings.lifetime)});
    }
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : m_particles) {
        // The exponential makes drag compound evenly: two half steps slow a particle by the same
        // factor as one whole step.
        particle.velocity = (particle.velocity + settings.gravity * seconds) * std::exp(-settings.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Vec3 ParticleSystem::RandomDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding its middle. A spread of 60 draws from 0.5 to 1, and 180 from -1 to 1, the full
    // sphere.
    const float ahead = Draw({std::cos(Radians(settings.spread)), 1});
    const float around = Draw({0, 2 * Pi}), aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    const Quat aim = node().Rotation() * Quat(Vec3(0, 0, 1), Normalized(settings.direction));
    return aim * Vec3(std::cos(around) * aside, std::sin(around) * aside, ahead);
}

float ParticleSystem::Draw(Vec2 range) {
    m_dice = m_dice * 1664525 + 1013904223;
    // The low bits of such a generator repeat soon, so they are dropped. The 24 left fit a float
    // exactly and give a share from 0 to just below 1.
    return Lerp(range.x, range.y, static_cast<float>(m_dice >> 8) / (1 << 24));
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float size = particle.size * Lerp(1.0f, settings.endScale, life);
    const float cos = std::cos(Radians(particle.angle)), sin = std::sin(Radians(particle.angle));
    // The factor swings between 1 and -1, so the quad narrows to a line and then shows mirrored.
    const float flip = settings.flutter ? std::cos(Radians(particle.angle * 2) + particle.age * 5) : 1;
    const Vec3 right = (view.right * cos + view.up * sin) * (size * settings.aspect);
    const Vec3 up = (view.up * cos - view.right * sin) * (size * flip);
    // With fadeFrom at 0.6, a particle at 0.8 of its life has half its alpha.
    const Color color = particle.color.WithAlpha(particle.color.a * (1 - InverseLerp(settings.fadeFrom, 1, life)));

    std::uint32_t last = 0;
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 corner = particle.position + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
        last = m_mesh.AddVertex({.position = corner, .uv = uv, .color = color});
    }
    m_mesh.AddQuad(last - 3, last - 2, last - 1, last);
}

std::optional<DrawItem> ParticleSystem::ItemFor(const View& view) {
    if (m_particles.empty()) return std::nullopt;
    // Quads face one view, so each call overwrites the mesh that earlier items point to.
    m_mesh.Clear();
    for (const Particle& particle : m_particles) AddQuad(particle, view);
    // No matrix is given because the corners are already in world space.
    return DrawItem{&m_mesh, material.get()};
}

} // namespace nd
