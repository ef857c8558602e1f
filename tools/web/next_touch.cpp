// When and where the player's match wants its next touch, for the browser journey, which plays it by touch in real
// time. The aims are those of the desktop driver's perfect player (driver/play/movements.cpp); each touch carries a
// name that stays the same until the match has taken it, so that the journey makes it once.

#include "engine/time/time.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/input_controller.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "probe.h"

namespace QovGameLogic::driving {
namespace {

constexpr Vec2 LeftHalf{146, 140}, RightHalf{934, 140};
/// The desktop driver's perfect swipe takes this long from one point of the grid to the next.
constexpr float StrokeSeconds = 0.1f;

const BaseGameController* LiveMatch() {
    const BaseGameController* match = GameManager::Instance();
    return match && match->HasStarted() && !match->isReplay && !match->gamePaused ? match : nullptr;
}

bool TakesTaps(const BaseGameController& match) {
    return match.inputController->canPerformInput && !TutorialBehaviour::NO_INPUT_ON_TUTORIAL;
}

/// Real seconds for game seconds: the match's clock may run slow, and a stopped clock never gets there.
float RealSeconds(float gameSeconds) {
    return Time::Scale() > 0 ? gameSeconds / Time::Scale() : 1e6f;
}

Json Tap(std::string name, Vec2 point, float gameSeconds) {
    return Json::Object()
        .Set("name", std::move(name))
        .Set("kind", "tap")
        .Set("at", Place(point))
        .Set("inMs", 1000 * std::max(0.0f, RealSeconds(gameSeconds)));
}

Json StallTouch(const BaseGameController& match) {
    const StallController* const stall = FindComponent<StallController>();
    if (!stall || !stall->TakesTaps()) return {};
    const float speed = std::abs(stall->ball->Velocity());
    if (speed <= 0) return {};
    const float distance = stall->Zones().perfect.Middle() - stall->BallPosition();
    return Tap(Format("stall {0} {1}", match.MovementNumber(), stall->StepsDone()), RightHalf, distance / speed);
}

Json SwipeTouch(const BaseGameController& match) {
    const GridBehaviour& grid = *match.InspectorVariables->grid;
    const std::vector<int>& path = match.currentMovement->swipeDirection;
    if (!grid.node().IsActive() || !TakesTaps(match) || path.empty() || !match.gridPointsPassed.empty()) return {};
    Json points = Json::Array();
    for (const int point : path) points.Add(Place(grid.ScreenPosition(point)));
    return Json::Object()
        .Set("name", Format("swipe {0}", match.MovementNumber()))
        .Set("kind", "swipe")
        .Set("path", std::move(points))
        .Set("strokeMs", 1000 * StrokeSeconds);
}

Json JuggleTouch(const BaseGameController& match) {
    const BallBehaviour& ball = *match.ball;
    if (!TakesTaps(match)) return {};
    if (match.currentState == GameState::WaitingForPlayer && ball.isReadToStart) {
        return Tap(Format("kick-off {0}", match.MovementNumber()), RightHalf, 0);
    }
    if (match.currentState != GameState::Game || !match.CurrentMovementIs(MovementType::Juggle) || !ball.goingDown)
        return {};
    const Vec2 side = match.currentMovement->movementSide == MovementSide::Right ? LeftHalf : RightHalf;
    return Tap(Format("juggle {0}", match.MovementNumber()), side,
               ball.timeLeftToEndpoint - ball.ballFeedback->circleFeedbackOffset);
}

} // namespace

Json NextTouch() {
    const BaseGameController* const match = LiveMatch();
    if (!match) return {};
    if (Json stall = StallTouch(*match); !stall.IsNull()) return stall;
    if (match->InspectorVariables->grid->node().IsActive()) return SwipeTouch(*match);
    return JuggleTouch(*match);
}

} // namespace QovGameLogic::driving
