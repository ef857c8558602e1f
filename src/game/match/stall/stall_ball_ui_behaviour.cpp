/*
 * Rolls the ball along the bar in timed legs and paints it with a fading trail. ChangeSpeed starts
 * a leg from wherever the ball stands, Update eases it onward, and StopMovement freezes it until
 * the next ChangeSpeed.
 */
#include "game/match/stall/stall_ball_ui_behaviour.h"

#include "engine/paint/painter.h"
#include "game/kit/art/emblems.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {

void StallBallUIBehaviour::ChangeSpeed() {
    constexpr float ShortestLeg = 1;
    // The first leg is shortened too: 2 seconds less 0.5 gives legs of 1.5, 1 and 1.
    timeToCompleted = std::max(ShortestLeg, timeToCompleted - incrementSpeed);
    StartLeg();
}

void StallBallUIBehaviour::StartLeg() {
    // Starts at -1, so the first leg runs right, toward positive x.
    movementDir = -movementDir;
    m_from = X();
    m_to = limit * static_cast<float>(movementDir);
    m_progress = 0;
    m_rolling = true;
}

void StallBallUIBehaviour::Update() {
    // A lesson holds the stall while it shows how to balance.
    if (const BaseGameController* match = GameManager::Instance(); match && (match->gamePaused || match->stallPaused))
        return;
    // Slow motion left over from before the stall must not slow the bar.
    Time::SetScale(1);
    if (!m_rolling) return;
    m_progress += Time::Delta() / timeToCompleted;
    node().SetAnchoredPosition({Lerp(m_from, m_to, curve.Evaluate(m_progress)), 0});
    if (m_progress >= 1) StartLeg();
}

void StallBallUIBehaviour::Paint(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    const float radius = size.x / 2;
    // Farthest ghost first, so nearer, larger ones cover it.
    for (int ghost = 3; ghost > 0 && m_rolling; --ghost) {
        const auto step = static_cast<float>(ghost);
        painter.Circle(centre - Vec2{Velocity() * 0.06f * step, 0}, radius * (0.8f - 0.13f * step),
                       {.fill = kit::White.WithAlpha(0.5f - 0.13f * step)});
    }
    // Distance over radius is the angle of rolling without slipping.
    kit::art::Ball(painter, centre, radius, Degrees(X() / radius));
}

} // namespace QovGameLogic
