#include "game/match/camera_framing.h"

#include "engine/render/camera.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

/// The highest that the ball's centre may show, as a share of the screen's height from the top: its top then stays
/// under the score and its combo tag.
constexpr float Ceiling = 0.25f;
/// Rising as it backs away keeps the star's feet low in the picture, clear of the trick cards at the farthest.
constexpr float LongestRetreat = 1.3f;
/// Along the camera's rig, for each metre.
constexpr Vec3 RetreatDirection{0, 0.8f, -1};
constexpr Vec3 StallOffset{0, -0.14f, -0.5f};
/// It leaves quickly, ahead of the ball, and returns slowly, so that it does not pump with every touch.
constexpr float ReturnSpeed = 0.55f;
constexpr float Responsiveness = 5;

/// How far the camera must back away along its rig, which stands at `rest` and faces along -z, for a ball at `apex`
/// to show no higher than the ceiling.
float RetreatFor(Vec3 apex, Vec3 rest, float pitch, float fieldOfView) {
    const float lineAboveAxis = std::atan((1 - 2 * Ceiling) * std::tan(Radians(fieldOfView / 2)));
    const float slope = std::tan(lineAboveAxis - Radians(pitch));
    const float above = apex.y - rest.y, ahead = rest.z - apex.z;
    return (above - slope * ahead) / (RetreatDirection.y - slope * RetreatDirection.z);
}

} // namespace

void CameraFraming::LateUpdate() {
    const BaseGameController* match = GameManager::Instance();
    const Camera* camera = Camera::Main();
    if (!match || !match->HasStarted() || !camera || !node().Parent()) return;
    const BallBehaviour& ball = *match->ball;
    const bool flying = ball.ballThrown && !ball.isStopped();
    const float needed =
        flying ? RetreatFor(ball.Apex(), node().Parent()->Position(), node().LocalEuler().x, camera->fieldOfView) : 0;
    m_retreat = std::max(std::clamp(needed, 0.0f, LongestRetreat), m_retreat - ReturnSpeed * Time::Delta());
    const Vec3 goal = Scenes::IsLoaded("StallUI") ? StallOffset : RetreatDirection * m_retreat;
    node().SetLocalPosition(Lerp(node().LocalPosition(), goal, Responsiveness * Time::Delta()));
}

} // namespace QovGameLogic
