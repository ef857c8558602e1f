/*
 * Decides which two bones a point at rest follows, and in what shares. The functions compare the
 * point's coordinates with fixed limits to find the nearest joint, and `Across` blends over a
 * short stretch around it. Limbs are handled for the right side, so they have to be bound before
 * mirroring.
 */
#include "game/characters/shapes/binding.h"

namespace QovGameLogic::shapes {
namespace {

using enum Bone;

/// Hands a point over from one bone to the next within `reach` of their joint; `past` is its distance beyond it.
Binding Across(Bone before, Bone after, float past, float reach) {
    // The share is 0 at `-reach`, 0.5 at the joint and 1 at `reach`. With a reach of 0.05, a point
    // 0.025 past the joint follows the second bone by 0.84.
    return {before, after, glm::smoothstep(-reach, reach, past)};
}

Vec3 Joint(Bone bone) {
    return BoneOf(bone).rest;
}

} // namespace

Binder Rigid(Bone bone) {
    return [bone](Vec3) { return Binding{bone, bone, 0}; };
}

Binding BindTrunk(Vec3 rest) {
    if (rest.y < 1.1f) return Across(Hips, Spine, rest.y - Joint(Spine).y, 0.065f);
    if (rest.y < 1.24f) return Across(Spine, Chest, rest.y - Joint(Chest).y, 0.065f);
    // The share is 0 at height 1.24 and near the middle line, so the change from left to right
    // shoulder at x = 0 leaves no tear.
    const float onShoulder = glm::smoothstep(0.06f, 0.17f, std::abs(rest.x)) * glm::smoothstep(1.24f, 1.34f, rest.y);
    return {Chest, rest.x < 0 ? LeftShoulder : RightShoulder, onShoulder};
}

Binding BindNeck(Vec3 rest) {
    if (rest.y < 1.44f) return Across(Chest, Neck, rest.y - 1.42f, 0.02f);
    return Across(Neck, Head, rest.y - 1.475f, 0.035f);
}

Binding BindArm(Vec3 rest) {
    if (rest.x < 0.3f) return Across(RightShoulder, RightUpperArm, rest.x - Joint(RightUpperArm).x, 0.05f);
    if (rest.x < 0.56f) return Across(RightUpperArm, RightForearm, rest.x - Joint(RightForearm).x, 0.04f);
    return Across(RightForearm, RightHand, rest.x - Joint(RightHand).x, 0.022f);
}

Binding BindFinger(Vec3 rest) {
    if (rest.x < 0.792f) return Across(RightHand, RightFingers, rest.x - Joint(RightFingers).x, 0.014f);
    return Across(RightFingers, RightFingerTips, rest.x - Joint(RightFingerTips).x, 0.014f);
}

Binding BindLeg(Vec3 rest) {
    // The leg runs downwards, so the distance past the joint is the joint's height less the
    // point's.
    if (rest.y > 0.3f) return Across(RightThigh, RightShin, Joint(RightShin).y - rest.y, 0.05f);
    return Across(RightShin, RightFoot, 0.125f - rest.y, 0.035f);
}

Binding BindFoot(Vec3 rest) {
    if (rest.y > 0.145f) return BindLeg(rest);
    return Across(RightFoot, RightToes, rest.z - Joint(RightToes).z, 0.03f);
}

} // namespace QovGameLogic::shapes
