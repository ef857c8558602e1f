#include "game/match/camera_framing.h"

#include "engine/render/camera.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"

namespace QovGameLogic {
namespace {

/// Points between the bottom of the score and the ring at its widest: its ink, and a little more for the perspective,
/// which the ring's radius taken in metres leaves out.
constexpr float Clearance = 36;
/// The highest share of the screen's height from the top at which the ring may show, without a score to keep under.
constexpr float DefaultCeiling = 0.21f;
/// Rising as it backs away keeps the star's feet low in the picture, clear of the trick cards at the farthest.
constexpr float LongestRetreat = 1.6f;
/// Along the camera's rig, for each metre.
constexpr Vec3 RetreatDirection{0, 0.8f, -1};
constexpr Vec3 StallOffset{0, -0.14f, -0.5f};
/// It leaves quickly, ahead of the ball, and returns slowly, so that it does not pump with every touch.
constexpr float ReturnSpeed = 0.55f;
constexpr float Responsiveness = 5;
/// Backing away, it must be in place before the ring opens at the top of the throw.
constexpr float LeavingResponsiveness = 12;
/// Seconds ahead at which a rising ball that a clip carries is framed, so that the camera is not late for it.
constexpr float CarriedLookAhead = 0.3f;

/// As a share of the screen's height from the top: the bottom of the score and its combo tag, which the ring that
/// opens round a high ball must stay under.
float Ceiling() {
    const UIController* hud = UIController::instance();
    const float height = ScreenShape::Height();
    if (!hud || !hud->inGameScore || height <= 0) return DefaultCeiling;
    return std::clamp((height - hud->inGameScore->WorldBounds().min.y + Clearance) / height, 0.0f, 0.5f);
}

/// How far the camera must back away along its rig, which stands at `rest` and faces along -z, for a ball at `apex`
/// to show its ring no higher than the ceiling. The ring reaches as far above the ball on the screen as its radius in
/// metres would at the ball's distance.
float RetreatFor(Vec3 apex, Vec3 rest, float pitch, float fieldOfView) {
    apex.y += BallBehaviour::Radius * BallFeedback::OpenRing;
    const float lineAboveAxis = std::atan((1 - 2 * Ceiling()) * std::tan(Radians(fieldOfView / 2)));
    const float slope = std::tan(lineAboveAxis - Radians(pitch));
    const float above = apex.y - rest.y, ahead = rest.z - apex.z;
    return (above - slope * ahead) / (RetreatDirection.y - slope * RetreatDirection.z);
}

} // namespace

/// The top of a throw, or else where a ball that a clip carries is heading: a swipe's follow-through may carry it as
/// high as a throw.
Vec3 CameraFraming::HighestAhead(const BallBehaviour& ball) {
    const Vec3 position = ball.Position();
    const Vec3 velocity = Time::Delta() > 0 && m_lastBall ? (position - *m_lastBall) / Time::Delta() : Vec3{0};
    m_lastBall = position;
    if (ball.ballThrown && !ball.isStopped()) return ball.Apex();
    return velocity.y > 0 ? position + velocity * CarriedLookAhead : position;
}

void CameraFraming::LateUpdate() {
    const BaseGameController* match = GameManager::Instance();
    const Camera* camera = Camera::Main();
    if (!match || !match->HasStarted() || !camera || !node().Parent()) return;
    const Vec3 highest = HighestAhead(*match->ball);
    // The swipe's grid is laid out round the ball as the swipe starts, and the ball must stay where it was put.
    if (match->InspectorVariables && match->InspectorVariables->grid->node().IsActiveInHierarchy()) return;
    const float needed = RetreatFor(highest, node().Parent()->Position(), node().LocalEuler().x, camera->fieldOfView);
    m_retreat = std::max(std::clamp(needed, 0.0f, LongestRetreat), m_retreat - ReturnSpeed * Time::Delta());
    const Vec3 goal = Scenes::IsLoaded("StallUI") ? StallOffset : RetreatDirection * m_retreat;
    const bool leaving = glm::length(goal) > glm::length(node().LocalPosition());
    const float share = (leaving ? LeavingResponsiveness : Responsiveness) * Time::Delta();
    node().SetLocalPosition(Lerp(node().LocalPosition(), goal, std::min(share, 1.0f)));
}

} // namespace QovGameLogic
