/*
 * Pops the banner in, holds it and shrinks it away.
 */
#include "game/competitions/missions/mission_complete_banner.h"

namespace QovGameLogic {

void MissionCompleteBanner::Play() {
    // Otherwise an earlier run's closing tween could hide a banner played again.
    Tween::CancelOn(&node());
    node().SetActive(true);
    node().SetLocalScale(Vec3{0});
    Tween::Scale(node(), Vec3{1}, 0.24f).With(Ease::OutBack);
    Tween::Scale(node(), Vec3{0}, 0.2f).Delay(0.24f + HoldSeconds).OnComplete(this, [this] {
        node().SetActive(false);
    });
}

} // namespace QovGameLogic
