#include "game/characters/joints_on_screen.h"

#include <array>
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
        const ScreenSpot spot = ScreenSpot::Of(joint->Position() + joint->Rotation() * Vec3{0, part.up, 0}, part.flesh);
        if (spot.radius <= 0) continue;
        const Vec2 centre{spot.centre.x, ScreenShape::Height() - spot.centre.y};
        const Bounds2 reach{centre - spot.radius, centre + spot.radius};
        box = box ? Bounds2{glm::min(box->min, reach.min), glm::max(box->max, reach.max)} : reach;
    }
    return box;
}

} // namespace QovGameLogic
