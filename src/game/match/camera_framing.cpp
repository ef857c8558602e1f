#include "game/match/camera_framing.h"

#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

/// The highest ball that shows clear of the top bar with the camera at rest, and how much higher a ball may be for
/// each metre of retreat.
constexpr float RestingCeiling = 2.2f;
constexpr float CeilingPerMetre = 0.7f;
constexpr float LongestRetreat = 2;
/// Along the camera's rig, for each metre.
constexpr Vec3 RetreatDirection{0, 0.36f, -1};
constexpr Vec3 StallOffset{0, -0.14f, -0.5f};
/// It leaves quickly, ahead of the ball, and returns slowly, so that it does not pump with every touch.
constexpr float ReturnSpeed = 0.55f;
constexpr float Responsiveness = 5;

} // namespace

void CameraFraming::LateUpdate() {
    const BaseGameController* match = GameManager::Instance();
    if (!match || !match->HasStarted()) return;
    const BallBehaviour& ball = *match->ball;
    const float top = ball.ballThrown && !ball.isStopped() ? ball.ApexHeight() : 0;
    const float needed = std::clamp((top - RestingCeiling) / CeilingPerMetre, 0.0f, LongestRetreat);
    m_retreat = std::max(needed, m_retreat - ReturnSpeed * Time::Delta());
    const Vec3 goal = Scenes::IsLoaded("StallUI") ? StallOffset : RetreatDirection * m_retreat;
    node().SetLocalPosition(Lerp(node().LocalPosition(), goal, Responsiveness * Time::Delta()));
}

} // namespace QovGameLogic
