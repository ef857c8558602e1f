/*
 * Moves a ball once per update from its velocity, acceleration and spin, and applies the floor's
 * bounce or friction when the new centre would lie within a radius of y = 0.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "base/process_state.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace nd {

namespace {

Vec3 gravity{0, Gravity, 0};
const StartState gravityAtStart{gravity};

} // namespace

Vec3 Physics::CurrentGravity() {
    return gravity;
}

void Physics::SetGravity(Vec3 value) {
    gravity = value;
}

void RigidBody::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    if (kinematic) Halt();
}

void RigidBody::AddForce(Vec3 force) {
    if (!m_kinematic) velocity += force * Time::DefaultFixedDelta;
}

// Leaves `acceleration` alone, so a body that is not kinematic starts to fall again at the next
// update.
void RigidBody::Halt() {
    velocity = spin = Vec3{0};
}

void RigidBody::Update() {
    const float seconds = Time::Delta();
    if (m_kinematic || seconds <= 0) return;
    // Needs the velocity from before the next line: from rest at -9.81, a frame of 0.1 s moves it
    // by -0.049 m.
    Vec3 position = node().Position() + (velocity + acceleration * (seconds / 2)) * seconds;
    velocity += acceleration * seconds;
    if (position.y <= radius) MeetFloor(position, seconds);
    node().SetPosition(position);
    // Without spin there is no axis, and dividing by a rate of 0 would spoil the rotation.
    if (const float rate = glm::length(spin); rate > 0) {
        node().SetRotation(glm::normalize(AngleAxis(rate * seconds, spin / rate) * node().Rotation()));
    }
}

void RigidBody::MeetFloor(Vec3& position, float seconds) {
    // Slower than this, in metres a second, it settles instead of bouncing.
    constexpr float LeastBounce = 1;
    // How fast rolling dies away, a second.
    constexpr float Friction = 8;
    position.y = radius;
    if (velocity.y >= 0) return;
    const bool bounces = -velocity.y > LeastBounce;
    // With a bounciness of 0.45, landing at 4 m/s rises at 1.8.
    const float kept = bounces ? bounciness : std::exp(-Friction * seconds);
    velocity = {velocity.x * kept, bounces ? -velocity.y * bounciness : 0, velocity.z * kept};
    spin *= kept;
}

} // namespace nd
