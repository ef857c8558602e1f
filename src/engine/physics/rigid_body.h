#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace nd {

/// Metres a second squared, along y.
inline constexpr float Gravity = -9.81f;

namespace Physics {
/// What new bodies and throws fall under; a developer may change it while the game runs.
[[nodiscard]] Vec3 CurrentGravity();
void SetGravity(Vec3 gravity);
} // namespace Physics

/// A ball that flies under a steady acceleration and bounces on the floor at y = 0. It meets nothing else.
///
/// The flight is worked out exactly for each frame, so it is the same at every frame rate and needs no smoothing.
/// Moving the node teleports it.
class RigidBody : public Component {
public:
    /// A kinematic body stays where it is put.
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool IsKinematic() const { return m_kinematic; }
    /// Pushes with this force, in newtons on one kilogram, for the length of one fixed step.
    void AddForce(Vec3 force);
    void Halt();

    void Update() override;

    float radius = 0.5f;
    /// The share of its speed that it keeps in a bounce.
    float bounciness = 0.45f;
    Vec3 acceleration = Physics::CurrentGravity();
    Vec3 velocity{0};
    /// Degrees a second about the world's axes.
    Vec3 spin{0};

private:
    void MeetFloor(Vec3& position, float seconds);

    bool m_kinematic = false;
};

} // namespace nd
