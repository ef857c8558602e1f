/*
 * Repeats the star's move to a beat whose speed rises with scoring and falls back after a pause. A
 * subclass calls `KeepTime` for each frame and `ScoreAndHurry` for a scoring input; both work on
 * the same speed and lapse time. `m_enabled` decides who moves: the match's star, through
 * `PlayMove` and `PlayStumble`, or the scene's own animators.
 */
#include "game/modes/mini_games/rhythm_mini_game.h"

#include "engine/animation/animator.h"
#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"

namespace QovGameLogic {
namespace {

/// The length of a move at speed 1. Both games' clips are made to it.
constexpr float BeatSeconds = 0.5f;
constexpr float ClosingDelay = 0.5f;
constexpr float StumbleFade = 0.8f, RestartFade = 0.1f;

} // namespace

void RhythmMiniGame::Start() {
    MiniGameController::Start();
    StartRoutine(HandBallToStar());
}

Routine RhythmMiniGame::HandBallToStar() {
    if (m_enabled) BallBehaviour::instance()->StopBall();
    co_await NextFrame();
    // With two stars on the pitch, the ball must follow the one who is playing.
    const Node& star =
        m_enabled ? AnimationController::instance()->currentAvatar->node() : starAnimator.front()->node();
    if (auto* follower = star.GetInChildren<BallAnimation>()) follower->isControllerdMovement = true;
    FailOffset();
}

void RhythmMiniGame::KeepTime() {
    // `RunClock` is true in a single frame, so the closing is scheduled once. The lapse and the
    // beat below still run during the delay.
    if (RunClock()) After(ClosingDelay, Bind(this, &RhythmMiniGame::Callback));
    CheckLapse();
    KeepBeat();
}

void RhythmMiniGame::CheckLapse() {
    if (!m_alreadyStarted) return;
    m_time += Time::Delta();
    if (m_time <= minigameParameters.timeToFail) return;
    // This leaves `m_alreadyStarted` set, so a pause that goes on brings another stumble after
    // each `timeToFail`. The branch below clears it, and the count rests until the next scoring
    // input.
    if (minigameParameters.enableFailState) return FailOffset();
    m_time = 0;
    m_alreadyStarted = false;
    m_speed = m_initialSpeed;
    Replay(true);
}

void RhythmMiniGame::KeepBeat() {
    if (m_onDelay) m_auxTime += Time::Delta();
    // A beat shortens as the speed grows: at 1.25 it lasts 0.5 / 1.25 = 0.4 seconds. The first
    // call does not wait, as `m_onDelay` is still false.
    if (m_onDelay && m_auxTime < BeatSeconds / m_speed) return;
    m_onDelay = true;
    m_auxTime = 0;
    Replay(false);
}

void RhythmMiniGame::ScoreAndHurry() {
    m_time = 0;
    if (!std::exchange(m_alreadyStarted, true)) m_speed = m_initialSpeed;
    IncrementScore();
    // With the default tuning the speed goes from 1 to 1.15, 1.3 and 1.45, then stops at 1.5.
    m_speed = std::min(minigameParameters.maxSpeed, m_speed + minigameParameters.incrementSpeed);
}

void RhythmMiniGame::Replay(bool crossFade) {
    if (m_enabled) return PlayMove(m_speed, crossFade);
    for (Animator* animator : starAnimator) {
        animator->Play(minigameParameters.animationName);
        animator->speed = m_speed;
    }
}

void RhythmMiniGame::FailOffset() {
    m_speed = 1;
    m_time = 0;
    m_alreadyStarted = true;
    if (m_enabled) {
        PlayStumble();
        return PlayMove(m_speed, true);
    }
    for (Animator* animator : starAnimator) {
        animator->speed = m_speed;
        animator->CrossFade(minigameParameters.failAnim, StumbleFade);
        animator->CrossFade(minigameParameters.animationName, RestartFade);
    }
}

} // namespace QovGameLogic
