/*
 * Turns the ball's countdown into a closing ring and a tinted hit area, and answers judged taps.
 * LateUpdate stores colours and a scale, which Paint later draws around the ball's place on the
 * screen. Bursts become children of this node, while the grade's word goes under
 * `tapTextFeedbackParent`.
 */
#include "game/match/ball/ball_feedback.h"

#include "engine/paint/painter.h"
#include "game/data/game_settings.h"
#include "game/kit/theme.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// In ball radii.
constexpr float HitArea = 1.45f;

// Over the ring's progress, from 0 when it appears to 1 at the moment to tap.
const Curve opacityCurve{{0, 0}, {0.2f, 1}};
const Gradient colorCurve{{{0.45f, kit::White}, {0.9f, kit::Volt}}};
const Gradient hitAreaColorCurve{
    {{0, kit::White.WithAlpha(0)}, {0.25f, kit::White.WithAlpha(0.3f)}, {0.85f, kit::Volt.WithAlpha(0.8f)}}};

} // namespace

bool BallFeedback::IsAiming() const {
    const BaseGameController* match = GameManager::Instance();
    if (!match || !match->HasStarted() || match->isReplay || !GameSettings::showBallFeedback) return false;
    const bool inPlay = match->currentState == GameState::PreGame || match->currentState == GameState::Game;
    return inPlay && match->inputController->canPerformInput && ballBehaviour->ballThrown &&
           match->CurrentMovementIs(MovementType::Juggle);
}

void BallFeedback::LateUpdate() {
    if (!IsAiming()) return HideFeedback();
    const float timeLeft = ballBehaviour->timeLeftToEndpoint;
    // With the default times, 0.33 s left gives a progress of 0.5 and a ring of 2.225 ball radii.
    const float progress = InverseLerp(startFeedBackTime, circleFeedbackOffset, timeLeft);
    m_ringColor = colorCurve.Evaluate(progress).WithAlpha(visible ? opacityCurve.Evaluate(progress) : 0);
    m_ringScale = Lerp(OpenRing, HitArea, progress);
    // Runs to zero seconds left, not to `circleFeedbackOffset`, and ignores `visible`: hiding the
    // ring leaves this tint on.
    m_hitAreaColor = hitAreaColorCurve.Evaluate(1 - timeLeft / startFeedBackTime);
}

// Repeats LateUpdate's radius formula for any time; the two must change together.
float BallFeedback::RingRadiiAt(float timeLeft) const {
    if (timeLeft >= startFeedBackTime) return 0;
    return Lerp(OpenRing, HitArea, InverseLerp(startFeedBackTime, circleFeedbackOffset, timeLeft));
}

// Zero alpha is what makes Paint skip both; the tutorial halo has its own flag and stays.
void BallFeedback::HideFeedback() {
    m_ringColor = m_hitAreaColor = Color::White().WithAlpha(0);
}

// Finds the bursts because HitFeedbackEffect parents them here; the word's pop-up is not touched.
void BallFeedback::ClearGrades() {
    HideFeedback();
    for (GradeEffect* effect : node().GetAllInChildren<GradeEffect>()) effect->node().Destroy();
}

// The burst appears for any score. NoPopUp ends there, NoScore adds the word alone, and 50 adds
// the word with "+50".
void BallFeedback::HitFeedbackEffect(BallHitRange grade, int score) {
    GradeEffect::Create(node(), grade, ballBehaviour->Position());
    if (score == NoPopUp) return;
    ShowGradePopUp(*tapTextFeedbackParent, grade,
                   score == NoScore || m_disableScoreFeedback ? "" : "+" + LocalizedDigits(score));
}

void BallFeedback::Paint(Painter& painter, Vec2) {
    const auto [centre, ball] = ScreenSpot::Of(ballBehaviour->Position(), BallBehaviour::Radius);
    if (ball <= 0) return;
    // A band around the ball, so that the ball itself stays clear.
    const auto halo = [&painter, centre = centre, ball = ball](float radii, Color tint) {
        // The ring is given by its middle radius and its width: for 2 radii, 1.5 and 1, so the ink
        // runs from the ball's edge to twice its radius.
        painter.Ring(centre, ball * (1 + radii) / 2, ball * (radii - 1), tint);
    };
    if (m_tutorialHit) halo(2, m_tutorialColor);
    if (m_hitAreaColor.a > 0) {
        halo(HitArea, m_hitAreaColor);
        painter.Ring(centre, ball * HitArea, 5, kit::White.WithAlpha(Clamp01(m_hitAreaColor.a * 3)));
    }
    if (m_ringColor.a > 0) {
        // Wider dark ink goes down first, so that it edges the coloured ring.
        painter.Ring(centre, ball * m_ringScale, 2 * RingInk, kit::Ink.WithAlpha(0.55f * m_ringColor.a));
        painter.Ring(centre, ball * m_ringScale, 14, m_ringColor);
    }
}

} // namespace QovGameLogic
