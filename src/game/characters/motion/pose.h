#pragma once

#include "game/prelude.h"

#include <array>

#include "game/characters/skeleton.h"

namespace QovGameLogic {

/// A figure's posture as goals rather than joint angles, in the figure's own space. Blending goals keeps feet on the
/// floor and knees the right way round, which blending joints does not.
struct Pose {
    struct Leg {
        Vec3 ankle{0};
        Quat foot = NoRotation;
        /// Where the kneecap points.
        Vec3 knee{0, 0, 1};
    };
    /// In degrees, and the same for either arm.
    struct Arm {
        /// Raise (0 hangs, 90 is level), swing forward, twist (90 bends the elbow upwards) and the elbow's bend.
        Vec4 angles{0};
        /// The wrist's lift and roll, then how far the fist is closed, from 0 to 1.
        Vec3 hand{0};
        float shrug = 0;
    };

    Vec3 hips{0};
    Quat pelvis = NoRotation;
    Quat chest = NoRotation;
    Quat head = NoRotation;
    /// Left, then right.
    std::array<Leg, 2> legs;
    std::array<Arm, 2> arms;
};

/// A planted foot that has to move steps there instead of sliding.
[[nodiscard]] Pose BlendPoses(const Pose& from, const Pose& to, float weight);
[[nodiscard]] Pose Mirrored(const Pose& pose);
[[nodiscard]] Vec3 Mirrored(Vec3 point);
[[nodiscard]] Quat Mirrored(Quat rotation);

/// Every joint's place and rotation in the figure's space.
class Joints {
public:
    /// Legs reach for their goals as far as they can. No boot goes under the floor, and the hips sink rather than
    /// pull a planted foot off it.
    explicit Joints(const Pose& pose);

    [[nodiscard]] Vec3 Position(Bone bone) const { return m_positions[static_cast<std::size_t>(bone)]; }
    [[nodiscard]] Quat Rotation(Bone bone) const { return m_rotations[static_cast<std::size_t>(bone)]; }
    [[nodiscard]] Quat LocalRotation(Bone bone) const;
    /// Where a bone has taken a point of the figure at rest.
    [[nodiscard]] Vec3 Carry(Bone bone, Vec3 restPoint) const;

private:
    void Set(Bone bone, Quat rotation);
    void SolveArm(const Pose::Arm& arm, bool left);
    void SolveLeg(const Pose::Leg& leg, bool left);

    std::array<Vec3, BoneCount> m_positions{};
    std::array<Quat, BoneCount> m_rotations{};
};

} // namespace QovGameLogic
