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

} // namespace QovGameLogic
