/*
 * Runs the technique mini-game as an additive scene that hands its result back through a static
 * callback: `Show` stores it and `ReturnToMatch` spends it. Each frame moves the ball, then the
 * green zone, and only then tests the overlap, so the score goes by the positions of that same
 * frame.
 */
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"

#include "engine/input/input.h"

namespace QovGameLogic {

void StallController_PingPong::Show(std::function<void(BallHitRange)> callback, MovementPtr) {
    // A call while the scene is loaded drops its callback too; the first caller keeps the result.
    if (std::exchange(m_alreadyLoaded, true)) return;
    m_onResult = std::move(callback);
    Scenes::LoadAdditive(SceneName);
}

void StallController_PingPong::Hide() {
    m_alreadyLoaded = false;
    Scenes::Unload(SceneName);
}

void StallController_PingPong::Start() {
    MiniGameController::Start();
    greenRect->SetSize({greenRect->Size().x, greenBarSize});
}

void StallController_PingPong::OnDestroy() {
    m_alreadyLoaded = false;
    m_onResult = nullptr;
}

void StallController_PingPong::Update() {
    // With nobody waiting for a result, the time never runs out.
    if (m_onResult && RunClock()) Callback();
    if (m_introState || m_ended) return;
    m_time += Time::Delta();
    moveToTarget ? HeadForTarget() : Drift();
    MoveGreenBar();
    TestOverlap();
}

void StallController_PingPong::HeadForTarget() {
    if (m_time > directionChangeFrequency) {
        m_time = 0;
        // Targets stay a whole ball's height from the ends: a bar of 760 and a ball of 76 give 304
        // either way from the middle.
        const float reach = bar->Size().y / 2 - ball->Size().y;
        m_target = bar->AnchoredPosition().y + Random::Shared().Range(-reach, reach);
    }
    const float direction = glm::sign(m_target - ball->AnchoredPosition().y);
    ball->SetAnchoredPosition(ball->AnchoredPosition() + Vec2{0, direction * ballSpeed * Time::Delta()});
}

void StallController_PingPong::Drift() {
    if (m_time >= directionChangeFrequency) {
        m_time = 0;
        // The range leaves out its upper bound, so 0 is possible and the ball may rest until the
        // next change.
        m_currentBallDir = Random::Shared().Range(-1, 2);
    }
    SlideOnBar(*ball, static_cast<float>(m_currentBallDir) * ballSpeed * Time::Delta(), ball->Size().y / 2);
}

void StallController_PingPong::MoveGreenBar() {
    SlideOnBar(*greenRect, (Input::PointerHeld() ? barSpeed : -barSpeed) * Time::Delta(), greenBarSize / 2);
}

void StallController_PingPong::SlideOnBar(Node& slider, float rise, float margin) const {
    const float middle = bar->AnchoredPosition().y, reach = bar->Size().y / 2 - margin;
    const Vec2 from = slider.AnchoredPosition();
    slider.SetAnchoredPosition({from.x, std::clamp(from.y + rise, middle - reach, middle + reach)});
}

bool StallController_PingPong::CoversBall() const {
    const float above = ball->AnchoredPosition().y - greenRect->AnchoredPosition().y;
    // `above` is negative when the ball is the lower one. With a size of 150 the zone runs from
    // -150 to 75, one and a half heights, as it is painted.
    return above >= -greenBarSize && above <= greenBarSize / 2;
}

void StallController_PingPong::TestOverlap() {
    // One frame off the ball loses the whole stretch held so far.
    m_scoreTime = CoversBall() ? m_scoreTime + Time::Delta() : 0;
    if (m_scoreTime < scoreDelayTime) return;
    m_scoreTime = 0;
    AddScore(scoreInc, "1");
}

void StallController_PingPong::ReturnToMatch() {
    // The callback is emptied before it is called, so a second return finds nothing to call.
    if (const auto onResult = std::exchange(m_onResult, {})) onResult(BallHitRange::Perfect);
}

} // namespace QovGameLogic
