#include "game/characters/joints_on_screen.h"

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

} // namespace QovGameLogic
