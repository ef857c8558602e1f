#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// On the child "Ball" of every star. While it follows, the match's ball copies this node's first child, which the
/// star's clips move.
class BallAnimation : public Component {
public:
    // What the kick-off clips call at their marked frames.
    void RematchBall() { isFollowing = true; }
    void InitialKickDispatchBall();
    void InitialKickEnd();

    void LateUpdate() override;

    bool isFollowing = false;
    /// A mini-game holds the ball to the star, whatever the clips say.
    bool isControllerdMovement = false;

private:
    /// Seconds since it began to follow, and where the ball was then.
    float m_followed = 0;
    Vec3 m_caughtAt{0};
};

} // namespace QovGameLogic
