/*
 * Holds the rest pose of the figure as one fixed table and answers questions about it: a bone's
 * entry, a bone by name, its offset from its parent and its mirror image. BoneOf and Mirror work
 * by arithmetic on the enum's values, so the order of `Bone` and that of the table must change
 * together.
 */
#include "game/characters/skeleton.h"

#include <array>

namespace QovGameLogic {
namespace {

using enum Bone;

// BoneOf uses the enum value as index, so entry n must describe bone n. A missing entry would
// still compile and leave an empty one at the end.
const std::array<BoneInfo, BoneCount> Bones{{
    {Hips, "Hips", std::nullopt, {0, 0.935f, 0}},
    {Spine, "Spine", Hips, {0, 1.035f, 0}},
    {Chest, "Chest", Spine, {0, 1.165f, 0}},
    {Neck, "Neck", Chest, {0, 1.375f, 0}},
    {Head, "Head", Neck, {0, 1.45f, 0}},

    {LeftShoulder, "LeftShoulder", Chest, {-0.04f, 1.34f, 0}},
    {LeftUpperArm, "LeftUpperArm", LeftShoulder, {-0.178f, 1.34f, 0}},
    {LeftForearm, "LeftForearm", LeftUpperArm, {-0.443f, 1.34f, 0}},
    {LeftHand, "LeftHand", LeftForearm, {-0.683f, 1.34f, 0}},
    {LeftFingers, "LeftFingers", LeftHand, {-0.773f, 1.34f, 0}},
    {LeftFingerTips, "LeftFingerTips", LeftFingers, {-0.81f, 1.34f, 0}},
    {LeftThumb, "LeftThumb", LeftHand, {-0.715f, 1.34f, 0.028f}},
    {LeftThigh, "LeftThigh", Hips, {-0.078f, 0.895f, 0}},
    {LeftShin, "LeftShin", LeftThigh, {-0.078f, 0.495f, 0}},
    {LeftFoot, "LeftFoot", LeftShin, {-0.078f, 0.095f, 0}},
    {LeftToes, "LeftToes", LeftFoot, {-0.078f, 0.02f, 0.13f}},

    {RightShoulder, "RightShoulder", Chest, {0.04f, 1.34f, 0}},
    {RightUpperArm, "RightUpperArm", RightShoulder, {0.178f, 1.34f, 0}},
    {RightForearm, "RightForearm", RightUpperArm, {0.443f, 1.34f, 0}},
    {RightHand, "RightHand", RightForearm, {0.683f, 1.34f, 0}},
    {RightFingers, "RightFingers", RightHand, {0.773f, 1.34f, 0}},
    {RightFingerTips, "RightFingerTips", RightFingers, {0.81f, 1.34f, 0}},
    {RightThumb, "RightThumb", RightHand, {0.715f, 1.34f, 0.028f}},
    {RightThigh, "RightThigh", Hips, {0.078f, 0.895f, 0}},
    {RightShin, "RightShin", RightThigh, {0.078f, 0.495f, 0}},
    {RightFoot, "RightFoot", RightShin, {0.078f, 0.095f, 0}},
    {RightToes, "RightToes", RightFoot, {0.078f, 0.02f, 0.13f}},
}};

} // namespace

std::span<const BoneInfo> Skeleton() {
    return Bones;
}

const BoneInfo& BoneOf(Bone bone) {
    return Bones[static_cast<std::size_t>(bone)];
}

// The name must match exactly, including its case.
std::optional<Bone> FindBone(std::string_view name) {
    for (const BoneInfo& info : Bones) {
        if (info.name == name) return info.bone;
    }
    return std::nullopt;
}

// Plain subtraction is enough because no bone is rotated at rest. LeftForearm gives -0.443 -
// (-0.178) = -0.265 along x. Hips has no parent and returns its place from the origin.
glm::vec3 RestOffset(Bone bone) {
    const BoneInfo& info = BoneOf(bone);
    return info.parent ? info.rest - BoneOf(*info.parent).rest : info.rest;
}

// Both sides list their bones in the same order, 11 apart: LeftHand is 8 and RightHand 19. A bone
// added to one side must be added to the other at the same place.
Bone Mirror(Bone bone) {
    constexpr int BonesPerSide = static_cast<int>(RightShoulder) - static_cast<int>(LeftShoulder);
    if (bone < LeftShoulder) return bone;
    return static_cast<Bone>(static_cast<int>(bone) + (bone < RightShoulder ? BonesPerSide : -BonesPerSide));
}

} // namespace QovGameLogic
