#include "game/characters/motion/pose.h"

namespace QovGameLogic {
namespace {

using enum Bone;

const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

/// A leg is never asked to be longer than this, in metres: the last millimetres would snap the knee.
constexpr float LegReach = 0.796f;
/// A foot counts as planted up to this height above the floor, less and less.
constexpr float PlantedHeight = 0.06f;

float AnkleHeight() {
    return BoneOf(RightFoot).rest.y;
}

/// How far under the ankle the boot's lowest point lies. The toes are left out: they bend.
float BootDepth(Quat foot) {
    constexpr float HalfWidth = 0.045f;
    float depth = 0;
    for (const float z : {-0.055f, RestOffset(RightToes).z}) {
        for (const float x : {-HalfWidth, HalfWidth}) depth = std::max(depth, -(foot * Vec3{x, -AnkleHeight(), z}).y);
    }
    return depth;
}

/// 1 on the floor, 0 clear of it.
float Planted(const Pose::Leg& leg) {
    return 1 - Clamp01((leg.ankle.y - BootDepth(leg.foot)) / PlantedHeight);
}

/// Lifts a boot out of the floor. A raised heel rolls it over the ball of the foot, which stays where it was.
Pose::Leg OnFloor(Pose::Leg leg) {
    const float sunk = BootDepth(leg.foot) - leg.ankle.y;
    if (sunk <= 0) return leg;
    const Vec3 forward = leg.foot * Z;
    if (forward.y < 0) leg.ankle += Vec3{forward.x, 0, forward.z} * sunk;
    leg.ankle.y += sunk;
    return leg;
}

/// How far the hips must sink for a leg to reach the floor.
float SinkToReach(Vec3 hip, const Pose::Leg& leg) {
    const Vec3 span = hip - leg.ankle;
    const float reachUp = std::sqrt(std::max(0.0f, LegReach * LegReach - span.x * span.x - span.z * span.z));
    return std::max(0.0f, span.y - reachUp) * Planted(leg);
}

/// The rotation of a leg's bone that runs along `down` and bends about `hinge`.
Quat AlongLeg(Vec3 down, Vec3 hinge) {
    return glm::quat_cast(glm::mat3{hinge, -down, glm::cross(hinge, -down)});
}

Pose::Leg BlendLegs(const Pose::Leg& from, const Pose::Leg& to, float weight) {
    constexpr float LiftPerMetre = 0.45f, HighestStep = 0.07f;
    Pose::Leg leg{Lerp(from.ankle, to.ankle, weight), Blend(from.foot, to.foot, weight),
                  Lerp(from.knee, to.knee, weight)};
    const float step = std::min(glm::distance(from.ankle, to.ankle) * LiftPerMetre, HighestStep);
    leg.ankle.y += step * std::sin(weight * Pi) * Planted(from) * Planted(to);
    return leg;
}

} // namespace

Pose BlendPoses(const Pose& from, const Pose& to, float weight) {
    if (weight >= 1) return to;
    Pose pose;
    pose.hips = Lerp(from.hips, to.hips, weight);
    pose.pelvis = Blend(from.pelvis, to.pelvis, weight);
    pose.chest = Blend(from.chest, to.chest, weight);
    pose.head = Blend(from.head, to.head, weight);
    for (const int side : {0, 1}) {
        pose.legs[side] = BlendLegs(from.legs[side], to.legs[side], weight);
        const Pose::Arm &a = from.arms[side], &b = to.arms[side];
        pose.arms[side] = {Lerp(a.angles, b.angles, weight), Lerp(a.hand, b.hand, weight),
                           Lerp(a.shrug, b.shrug, weight)};
    }
    return pose;
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

Quat Mirrored(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

Pose Mirrored(const Pose& pose) {
    const auto leg = [](const Pose::Leg& other) {
        return Pose::Leg{Mirrored(other.ankle), Mirrored(other.foot), Mirrored(other.knee)};
    };
    return {.hips = Mirrored(pose.hips),
            .pelvis = Mirrored(pose.pelvis),
            .chest = Mirrored(pose.chest),
            .head = Mirrored(pose.head),
            .legs = {leg(pose.legs[1]), leg(pose.legs[0])},
            .arms = {pose.arms[1], pose.arms[0]}};
}

Joints::Joints(const Pose& pose) {
    const Pose::Leg left = OnFloor(pose.legs[0]), right = OnFloor(pose.legs[1]);
    const float sink = std::max(SinkToReach(pose.hips + pose.pelvis * RestOffset(LeftThigh), left),
                                SinkToReach(pose.hips + pose.pelvis * RestOffset(RightThigh), right));
    m_positions.front() = pose.hips - Y * sink;
    m_rotations.front() = pose.pelvis;
    Set(Spine, Blend(pose.pelvis, pose.chest, 0.55f));
    Set(Chest, pose.chest);
    Set(Neck, Blend(pose.chest, pose.head, 0.45f));
    Set(Head, pose.head);
    SolveArm(pose.arms[0], true);
    SolveArm(pose.arms[1], false);
    SolveLeg(left, true);
    SolveLeg(right, false);
}

Quat Joints::LocalRotation(Bone bone) const {
    const std::optional<Bone> parent = BoneOf(bone).parent;
    return parent ? glm::conjugate(Rotation(*parent)) * Rotation(bone) : Rotation(bone);
}

Vec3 Joints::Carry(Bone bone, Vec3 restPoint) const {
    return Position(bone) + Rotation(bone) * (restPoint - BoneOf(bone).rest);
}

void Joints::Set(Bone bone, Quat rotation) {
    const auto index = static_cast<std::size_t>(bone);
    m_positions[index] = Carry(*BoneOf(bone).parent, BoneOf(bone).rest);
    m_rotations[index] = rotation;
}

void Joints::SolveArm(const Pose::Arm& arm, bool left) {
    const auto turn = [&](Bone rightBone, Quat local) {
        const Bone bone = left ? Mirror(rightBone) : rightBone;
        Set(bone, Rotation(*BoneOf(bone).parent) * (left ? Mirrored(local) : local));
    };
    const float raise = arm.angles[0], swing = arm.angles[1], twist = arm.angles[2], bend = arm.angles[3];
    const float lift = arm.hand[0], roll = arm.hand[1], fist = Clamp01(arm.hand[2]);
    // The collarbone takes its share of a raised arm, as in a real shoulder.
    const float collar = arm.shrug + (raise - 60) * 0.12f;
    turn(RightShoulder, AngleAxis(collar, Z));
    turn(RightUpperArm, AngleAxis(raise - 90 - collar, Z) * AngleAxis(-swing, Y) * AngleAxis(-twist, X));
    turn(RightForearm, AngleAxis(-std::max(bend, 0.0f), Y) * AngleAxis(-roll / 2, X));
    turn(RightHand, AngleAxis(-roll / 2, X) * AngleAxis(lift, Z));
    turn(RightFingers, AngleAxis(-88 * fist, Z));
    turn(RightFingerTips, AngleAxis(-8 - 92 * fist, Z));
    turn(RightThumb, AngleAxis(75 * fist, X) * AngleAxis(15 * fist, Y));
}

void Joints::SolveLeg(const Pose::Leg& leg, bool left) {
    const auto own = [left](Bone rightBone) { return left ? Mirror(rightBone) : rightBone; };
    const Vec3 hip = Carry(Hips, BoneOf(own(RightThigh)).rest);
    const float boneLength = -RestOffset(RightShin).y;
    const Vec3 down = Normalized(leg.ankle - hip);
    const float halfSpan = std::min(glm::distance(hip, leg.ankle), LegReach) / 2;
    const Vec3 hinge = Normalized(glm::cross(leg.knee, down));
    const Vec3 bulge = glm::cross(down, hinge) * std::sqrt(boneLength * boneLength - halfSpan * halfSpan);
    Set(own(RightThigh), AlongLeg(Normalized(down * halfSpan + bulge), hinge));
    Set(own(RightShin), AlongLeg(Normalized(down * halfSpan - bulge), hinge));
    Set(own(RightFoot), leg.foot);

    // Toes that would dig into the floor bend up instead.
    constexpr float ToeLength = 0.1f;
    const float room = Carry(own(RightFoot), BoneOf(own(RightToes)).rest).y - BoneOf(RightToes).rest.y;
    const float dip = std::asin(Clamp01(-(leg.foot * Z).y)) - std::asin(Clamp01(room / ToeLength));
    Set(own(RightToes), leg.foot * AngleAxis(-Degrees(std::max(dip, 0.0f)), X));
}

} // namespace QovGameLogic
