#pragma once

#include "game/prelude.h"

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace QovGameLogic {

/// The bones that every figure has, parents before children.
///
/// A figure stands on its own origin, faces +z and has its right hand towards +x. At rest it is in a T-pose with the
/// palms down and the thumbs forward, and no bone is rotated: a bone's axes are the figure's.
enum class Bone : std::uint8_t {
    // clang-format off
    Hips, Spine, Chest, Neck, Head,
    LeftShoulder, LeftUpperArm, LeftForearm, LeftHand, LeftFingers, LeftFingerTips, LeftThumb,
    LeftThigh, LeftShin, LeftFoot, LeftToes,
    RightShoulder, RightUpperArm, RightForearm, RightHand, RightFingers, RightFingerTips, RightThumb,
    RightThigh, RightShin, RightFoot, RightToes,
    // clang-format on
};

inline constexpr std::size_t BoneCount = static_cast<std::size_t>(Bone::RightToes) + 1;

struct BoneInfo {
    Bone bone;
    /// Also the name of the bone's node in a figure.
    std::string_view name;
    std::optional<Bone> parent;
    /// Where the joint lies at rest, in metres from the figure's origin.
    glm::vec3 rest;
};

/// Every bone, in the order of `Bone`.
std::span<const BoneInfo> Skeleton();
const BoneInfo& BoneOf(Bone bone);
std::optional<Bone> FindBone(std::string_view name);

/// The joint's rest position relative to its parent's joint.
glm::vec3 RestOffset(Bone bone);

/// The same bone on the other side of the body; a bone of the trunk is its own mirror.
Bone Mirror(Bone bone);

/// Metres. The landing test of a match needs at most 0.11.
inline constexpr float BallRadius = 0.105f;

} // namespace QovGameLogic
