/*
 * Eases a blend weight every late update, aims a helper node at the ball, and mixes the angles it
 * finds into the bone's rotation. Control comes in through the static follow switch, which the
 * next update turns into a new goal for the weight. Start looks up the ball and the match's
 * movement once, so neither is searched for again later.
 */
#include "game/characters/animation/head_behaviour.h"

#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

constexpr float FollowInfluence = 0.5f;
/// Degrees of roll, yaw and nod.
const Vec3 Limits{135, 45, 45};

void Roll(Node& bone, float degrees) {
    bone.SetEuler(bone.Euler() + Vec3{0, 0, degrees});
}

} // namespace

void HeadBehaviour::SetFollowWithTime(bool isToFollow, float transitionTime) {
    headSpeed = transitionTime;
    followTarget = isToFollow;
}

void HeadBehaviour::Start() {
    target = FindTagged("Ball");
    followTarget = false;
    const BaseGameController* const match = GameManager::Instance();
    m_movementDataCached = match ? match->GetCurrentMovement() : nullptr;
}

void HeadBehaviour::LateUpdate() {
    if (isHead) CorrectNeck();
    UpdateInfluence();
    if (!target || !helper) return;
    AimAtTarget();

    // The conjugate acts as the inverse of a unit quaternion. It carries the keyed rotation into
    // the axes of the helper's parent, where the angles are added, and the last line carries the
    // blend back.
    const Quat axes = helper->Parent()->LocalRotation();
    const Quat keyed = glm::conjugate(axes) * node().LocalRotation() * axes;
    const Quat goal = FromEuler(finalRotation + Vec3{keyed.x, keyed.y, keyed.z});
    node().SetLocalRotation(axes * Blend(keyed, goal, influence) * glm::conjugate(axes));
}

void HeadBehaviour::CorrectNeck() {
    Roll(*node().Parent()->Parent(), 24);
    Roll(*node().Parent(), 6);
    Roll(node(), -23);
}

void HeadBehaviour::UpdateInfluence() {
    if (followTarget != oldFollowTarget) {
        oldFollowTarget = followTarget;
        newInfluence = followTarget ? FollowInfluence : 0;
    }
    // The order ranks the rules: correction replaces the plain half, and a header then overrides
    // both with 0.
    if (isCorrection && followTarget) newInfluence = fixedInfluence * influencePercentage;
    if (m_movementDataCached && m_movementDataCached->bodyPart == BodyPartName::Head) newInfluence = 0;
    // At speed 10 and a frame of 1/60 s, a sixth of the gap closes: from 0 towards 0.5 gives about
    // 0.083.
    influence = Lerp(influence, newInfluence, headSpeed * Time::Delta());
    if (influence < 0.001f || !target) influence = 0;
}

void HeadBehaviour::AimAtTarget() {
    helper->LookAt(target->Position());
    helper->Rotate({0, -90, 0});
    const Vec3 wanted = helper->LocalEuler() + Vec3{0, 0, zRotationCorrection};
    for (int axis = 0; axis < 3; ++axis) {
        const float angle = AngleBetween(0, wanted[axis]);
        // An axis beyond its limit keeps its last accepted angle while the others go on. Accepted
        // angles are stored above 0, so -30 becomes 330.
        if (std::abs(angle) <= Limits[axis]) lastFinalAngle[axis] = angle <= 0 ? angle + 360 : angle;
    }
    finalRotation = lastFinalAngle;
}

} // namespace QovGameLogic
