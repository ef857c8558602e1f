/*
 * Hands the ball over between the star's animation and physics. While following is on, LateUpdate
 * places the ball on the clip's own ball every frame, and the kick-off clip's dispatch ends that
 * and tells the match to kick.
 */
#include "game/match/ball/ball_animation.h"

#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {

void BallAnimation::InitialKickDispatchBall() {
    // Must come before the kick: Carry halts the ball and ends its flight, so following on would
    // undo the throw.
    isFollowing = false;
    if (BaseGameController* match = GameManager::Instance()) match->AnimationKick();
}

void BallAnimation::InitialKickEnd() {
    if (AnimationController* animation = AnimationController::instance()) animation->PlayDefaultIdle(1);
}

void BallAnimation::LateUpdate() {
    // The ball eases onto the clip's, which is still blending in, instead of jumping to it.
    constexpr float CatchSeconds = 0.12f;
    BallBehaviour* ball = isFollowing || isControllerdMovement ? BallBehaviour::instance() : nullptr;
    if (!ball || node().Children().empty()) {
        m_followed = 0;
        return;
    }
    // Zero marks the first followed frame, when the place to ease from is taken.
    if (m_followed == 0) m_caughtAt = ball->Position();
    m_followed += Time::Delta();
    const Node& animationBallRef = node().Child(0);
    const float hold = Eased(Ease::InQuad, m_followed / CatchSeconds);
    ball->Carry(Lerp(m_caughtAt, animationBallRef.Position(), hold),
                Blend(ball->node().Rotation(), animationBallRef.Rotation(), hold));
}

} // namespace QovGameLogic
