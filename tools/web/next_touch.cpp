// When and where the player's match wants its next touch, for the browser journey, which plays it by touch in real
// time. The aims are those of the desktop driver's perfect player (driver/play/movements.cpp and mini_game_ways.cpp);
// each touch carries a name that stays the same until the match has taken it, so that the journey makes it once.

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/input_controller.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "probe.h"

namespace QovGameLogic::driving {
namespace {

constexpr Vec2 LeftHalf{146, 140}, RightHalf{934, 140};
/// Where the finger holds in a mini-game, clear of the HUD's buttons, as the desktop driver's.
constexpr Vec2 MiniGameFinger{540, 600};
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

/// The technique mini-game's finger: down for as long as the ball stands above the middle of the zone, as the desktop
/// driver's player holds it, and up once it stands below, and for good once the game hands back ("hold end"). Its name
/// changes with each change, so that the journey presses and lifts once each time. It carries the game's score as it
/// shows, which is the last once the game hands back, whether the game takes a finger for held now, as the zone rises
/// while it does, and the frame that it tells of: a finger that goes down after it is taken up by a later one.
Json HoldTouch() {
    const StallController_PingPong* const game = FindComponent<StallController_PingPong>();
    if (!game || game->IsInIntro()) return {};
    const bool ended = game->minigameTransition->IsActive();
    const bool down = !ended && Time::Scale() > 0 &&
                      game->ball->AnchoredPosition().y > game->greenRect->AnchoredPosition().y - game->greenBarSize / 4;
    std::string name = ended ? "hold end" : "hold up";
    if (down) name = "hold down";
    return Json::Object()
        .Set("name", std::move(name))
        .Set("kind", "hold")
        .Set("down", down)
        .Set("at", Place(MiniGameFinger))
        .Set("shown", game->m_scoreText ? game->m_scoreText->GetText() : "")
        .Set("held", Input::PointerHeld())
        .Set("frame", Time::Frame())
        .Set("inMs", 0);
}

Json StallTouch(const BaseGameController& match) {
    const StallController* const stall = FindComponent<StallController>();
    if (!stall || !stall->TakesTaps()) return {};
    const float speed = std::abs(stall->ball->Velocity());
    if (speed <= 0) return {};
    const float distance = stall->Zones().perfect.Middle() - stall->BallPosition();
    // On the bar itself: in the stall's lesson the balance's knob stands at the foot of the right half, and a touch
    // that begins on it is no tap.
    return Tap(Format("stall {0} {1}", match.MovementNumber(), stall->StepsDone()), Vec2{stall->bar->Position()},
               distance / speed);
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
        .Set("strokeMs", 1000 * StrokeSeconds)
        .Set("inMs", 0);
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
    if (Json hold = HoldTouch(); !hold.IsNull()) return hold;
    if (Json stall = StallTouch(*match); !stall.IsNull()) return stall;
    if (match->InspectorVariables->grid->node().IsActive()) return SwipeTouch(*match);
    return JuggleTouch(*match);
}

} // namespace QovGameLogic::driving
