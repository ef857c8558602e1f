/*
 * Estimates where a figure appears on the screen, by treating its joints and bones as balls of
 * flesh and placing each with ScreenSpot. The results are discs or boxes, with y turned over from
 * ScreenSpot's. A joint that is missing or has no radius on screen is left out, so a result may be
 * empty or shorter than the skeleton. FeetOffTheGround stands apart: it compares heights in the
 * world and ignores the screen.
 */
#include "game/characters/joints_on_screen.h"

#include <array>
#include <cmath>
#include <string_view>

#include "game/characters/skeleton.h"
#include "game/match/ball/screen_spot.h"

namespace QovGameLogic {

std::vector<JointOnScreen> JointsOnScreen(const Node& figure, float flesh) {
    std::vector<JointOnScreen> joints;
    for (const BoneInfo& bone : Skeleton()) {
        const Node* joint = figure.FindDescendant(bone.name);
        if (!joint) continue;
        const ScreenSpot spot = ScreenSpot::Of(joint->Position(), flesh);
        if (spot.radius <= 0) continue;
        joints.push_back({joint, {spot.centre.x, ScreenShape::Height() - spot.centre.y}, spot.radius});
    }
    return joints;
}

bool ShowsOnScreen(const Node& figure, float flesh) {
    const Bounds2 screen{Vec2{0}, Vec2{ScreenShape::Width(), ScreenShape::Height()}};
    for (const JointOnScreen& joint : JointsOnScreen(figure, flesh)) {
        // The square round the disc is tested, so a disc just off a corner may count as showing.
        // Things in front of the figure are not considered.
        const Bounds2 reach{joint.centre - joint.radius, joint.centre + joint.radius};
        if (reach.Overlaps(screen)) return true;
    }
    return false;
}

std::optional<Bounds2> HeadAndBodyOnScreen(const Node& figure) {
    // In metres: how far the flesh reaches round each joint of the trunk, and the head's, which stands over its joint
    // with the hair on top.
    struct Part {
        std::string_view name;
        float flesh = 0, up = 0;
    };
    constexpr std::array Parts{Part{"Hips", 0.17f},         Part{"Spine", 0.17f},         Part{"Chest", 0.2f},
                               Part{"LeftShoulder", 0.08f}, Part{"RightShoulder", 0.08f}, Part{"Neck", 0.08f},
                               Part{"Head", 0.24f, 0.18f}};
    std::optional<Bounds2> box;
    for (const Part& part : Parts) {
        const Node* joint = figure.FindDescendant(part.name);
        if (!joint) continue;
        // The offset turns with the joint, so the box follows a tilted head. Upright, the head's
        // ball reaches from 0.06 m below its joint to 0.42 m above it.
        const ScreenSpot spot = ScreenSpot::Of(joint->Position() + joint->Rotation() * Vec3{0, part.up, 0}, part.flesh);
        if (spot.radius <= 0) continue;
        const Vec2 centre{spot.centre.x, ScreenShape::Height() - spot.centre.y};
        const Bounds2 reach{centre - spot.radius, centre + spot.radius};
        box = box ? Bounds2{glm::min(box->min, reach.min), glm::max(box->max, reach.max)} : reach;
    }
    return box;
}

namespace {

/// Each bone of an arm, from the joint where it starts to the one where it ends.
constexpr std::array ArmBones{
    std::pair{Bone::LeftUpperArm, Bone::LeftForearm},     std::pair{Bone::LeftForearm, Bone::LeftHand},
    std::pair{Bone::LeftHand, Bone::LeftFingers},         std::pair{Bone::LeftFingers, Bone::LeftFingerTips},
    std::pair{Bone::LeftHand, Bone::LeftThumb},           std::pair{Bone::RightUpperArm, Bone::RightForearm},
    std::pair{Bone::RightForearm, Bone::RightHand},       std::pair{Bone::RightHand, Bone::RightFingers},
    std::pair{Bone::RightFingers, Bone::RightFingerTips}, std::pair{Bone::RightHand, Bone::RightThumb}};

/// Discs along the bone from one joint to the other, a radius apart.
void AddBone(const Node& figure, Bone from, Bone to, float flesh, std::vector<JointOnScreen>& discs) {
    const Node* start = figure.FindDescendant(BoneOf(from).name);
    const Node* end = figure.FindDescendant(BoneOf(to).name);
    if (!start || !end) return;
    const Vec3 a = start->Position(), b = end->Position();
    // Rounding up keeps the discs at most a radius apart: a bone of 0.25 m with a flesh of 0.1
    // gives 3 steps and 4 discs. The minimum of one step avoids a division by zero when the joints
    // coincide. The flesh must be above zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / flesh)));
    for (int step = 0; step <= steps; ++step) {
        const ScreenSpot spot = ScreenSpot::Of(glm::mix(a, b, static_cast<float>(step) / steps), flesh);
        if (spot.radius <= 0) continue;
        discs.push_back({end, {spot.centre.x, ScreenShape::Height() - spot.centre.y}, spot.radius});
    }
}

} // namespace

std::vector<JointOnScreen> ArmsOnScreen(const Node& figure, float flesh) {
    std::vector<JointOnScreen> discs;
    // Neighbouring bones each put a disc on the joint they share, so that spot can appear more
    // than once, under different joints.
    for (const auto& [from, to] : ArmBones) AddBone(figure, from, to, flesh, discs);
    return discs;
}

std::vector<Bounds2> ArmBonesOnScreen(const Node& figure, float flesh) {
    std::vector<Bounds2> boxes;
    for (const auto& [from, to] : ArmBones) {
        std::vector<JointOnScreen> discs;
        AddBone(figure, from, to, flesh, discs);
        // A bone without discs gets no box, so positions in the result need not match those in
        // ArmBones.
        if (discs.empty()) continue;
        Bounds2 box{discs.front().centre, discs.front().centre};
        for (const JointOnScreen& disc : discs) {
            box.min = glm::min(box.min, disc.centre - disc.radius);
            box.max = glm::max(box.max, disc.centre + disc.radius);
        }
        boxes.push_back(box);
    }
    return boxes;
}

bool FeetOffTheGround(const Node& body) {
    // Metres over its place at rest that a foot rises in a step.
    constexpr float Lift = 0.04f;
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
        const Node* joint = body.FindDescendant(BoneOf(foot).name);
        // One foot that is low or missing is enough for false. Heights are taken from the body's
        // own origin: with a rest height of 0.1 m, a foot counts as raised from 0.14 m above it,
        // and lifting the whole body changes nothing.
        if (!joint || joint->Position().y < body.Position().y + BoneOf(foot).rest.y + Lift) return false;
    }
    return true;
}

} // namespace QovGameLogic
