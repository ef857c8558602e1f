#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"

namespace nd {

/// Lengths are in metres and times in seconds. A `Vec2` is the range that each particle draws its value from.
struct ParticleSettings {
    /// Particles made at once when playing starts.
    int burst = 0;
    /// Particles a second, for `duration`, or until stopped when looping.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Destroys the node once the last particle has gone.
    bool destroyWhenDone = false;

    /// The size of the box around the node that particles start in.
    Vec3 area{0};
    Vec3 direction{0, 1, 0};
    /// Degrees that a particle may stray from `direction`; 180 is any way.
    float spread = 180;
    Vec2 speed{1, 2};
    Vec3 gravity{0};
    /// How quickly speed is lost, per second.
    float drag = 0;

    Vec2 lifetime{0.4f, 0.7f};
    Vec2 size{0.06f, 0.12f};
    /// What the size is multiplied by at the end of life.
    float endScale = 1;
    /// Width over height.
    float aspect = 1;
    /// Degrees a second. A particle that spins starts at any angle.
    Vec2 spin{0};
    /// Flips over and over, like a scrap of paper.
    bool flutter = false;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color{1, 1, 1, 1}};
    /// The share of life at which fading out begins.
    float fadeFrom = 0.6f;
    int maxParticles = 400;
};

/// Small pictures that face the camera and fly through the world. They are soft dots unless the material's texture
/// is changed (`Texture::Sparkle`, or `Texture::White` for confetti).
class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    /// Starts emitting from the next update, unless it already is.
    void Play();
    /// Living particles fly on.
    void Stop();
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    std::optional<DrawItem> ItemFor(const View& view) override;

    ParticleSettings settings;

    void OnEnable() override { m_justEnabled = true; }
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, lifetime;
        float age = 0;
    };

    void EmitFor(float seconds);
    void Advance(float seconds);
    void AddQuad(const Particle& particle, const View& view);
    Vec3 RandomDirection();
    float Draw(Vec2 range);

    std::vector<Particle> m_particles;
    Mesh m_mesh;
    /// Effects have dice of their own, so that adding one never changes how a seeded game plays out.
    std::uint32_t m_dice;
    bool m_emitting = false;
    bool m_justEnabled = false;
    float m_elapsed = 0;
    /// Particles that are due; the fraction carries over to the next frame.
    float m_due = 0;
};

} // namespace nd
