// The ways of playing a kick-off, a juggle, a stall and a swipe.

#include "driver/command.h"
#include "driver/play/player.h"
#include "engine/ui/slider.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/input_controller.h"
#include "game/match/rules/swipe_rules.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/tutorial/match/tutorial_behaviour.h"

namespace QovGameLogic::driving {
namespace {

constexpr Vec2 LeftHalf{146, 140}, RightHalf{934, 140};

/// The match, while it waits for this player's touches.
BaseGameController* LiveMatch() {
    BaseGameController* match = GameManager::Instance();
    return match && match->HasStarted() && !match->isReplay && !match->gamePaused ? match : nullptr;
}

// Both have to agree: the match's own input and the lesson, which can forbid touches through a
// static flag.
bool TakesTaps(const BaseGameController& match) {
    return match.inputController->canPerformInput && !TutorialBehaviour::NO_INPUT_ON_TUTORIAL;
}

/// When to tap, in seconds before the ball arrives. Nothing for a ball that is left to drop.
std::optional<float> AimAtJuggle(Player& player, const BallBehaviour& ball) {
    // Midway between the two limits: with 0.3 and 0.1 seconds the tap is aimed at 0.2.
    if (player.skill == Skill::Good) return (ball.goodTopHitRange + ball.excelentTopHitRange) / 2;
    if (player.skill != Skill::Miss) return ball.ballFeedback->circleFeedbackOffset - player.Jitter();
    // A miss is either a tap far too early or none at all. The early one aims at the time left
    // now, so it is due at once, and it is chosen only while the ball is over 0.1 seconds short of
    // the good range.
    const bool canBeEarly = ball.timeLeftToEndpoint > ball.goodTopHitRange + 0.1f;
    return canBeEarly && player.driver.Dice().Chance(0.5) ? std::optional(ball.timeLeftToEndpoint) : std::nullopt;
}

Turn PlayJuggle(Player& player) {
    // The outer optional tells whether this fall of the ball has been planned yet, the inner one
    // whether the plan has a tap in it. One plan holds for the whole fall, so the dice are not
    // thrown again in each frame.
    static std::optional<std::optional<float>> plan;
    static const StartState planAtStart{plan};
    const BaseGameController* match = LiveMatch();
    if (!match) return Turn::Pass;
    const BallBehaviour& ball = *match->ball;
    // The kick-off: the ball lies ready and one tap sets it going.
    if (match->currentState == GameState::WaitingForPlayer && ball.isReadToStart && TakesTaps(*match)) {
        player.Tap(RightHalf);
        return Turn::Taken;
    }
    if (match->currentState != GameState::Game || !match->CurrentMovementIs(MovementType::Juggle) || !ball.goingDown) {
        plan.reset();
        return Turn::Pass;
    }
    if (!plan) plan = AimAtJuggle(player, ball);
    // A tap counts in the next frame: take the frame that comes nearest.
    const float lead = 1.5f * player.driver.FrameSeconds() * Time::Scale();
    // At 60 frames a second and normal speed the lead is 0.025 seconds. For an aim of 0.2 the tap
    // goes out in the first frame with 0.225 or less left, and counts one frame later, between
    // 0.192 and 0.208.
    if (*plan && TakesTaps(*match) && ball.timeLeftToEndpoint - lead <= **plan) {
        player.Tap(match->currentMovement->movementSide == MovementSide::Right ? LeftHalf : RightHalf);
    }
    return Turn::Taken;
}

Turn PlayStall(Player& player) {
    static std::optional<float> jitter;
    static const StartState jitterAtStart{jitter};
    const StallController* stall = LiveMatch() ? FindComponent<StallController>() : nullptr;
    if (!stall) return Turn::Pass;
    if (player.skill == Skill::Miss || !stall->TakesTaps()) return Turn::Taken;
    // Drawn once for each tap and kept until it is made. A new draw in each frame would move the
    // aim while the ball nears it.
    if (!jitter) jitter = player.Jitter();

    // The Good stretch is left until its last frame, because a tap near the middle hurries the next step.
    const float speed = std::abs(stall->ball->Velocity());
    const float frame = speed * player.driver.FrameSeconds();
    const StallZone& perfect = stall->Zones().perfect;
    // Say the ball moves 0.02 a frame and the perfect zone runs from 0.5 to 0.6. Good aims at
    // 0.478, so the first frame past it is still short of 0.5. The others aim at 0.54, so that
    // frame lies within half a step of the middle, 0.55. The jitter is in seconds, and the speed
    // makes a distance of it.
    const float aim =
        player.skill == Skill::Good ? perfect.from - 1.1f * frame : perfect.Middle() - frame / 2 + *jitter * speed;
    if (speed > 0 && stall->BallPosition() >= aim) {
        player.Tap(Vec2{stall->bar->Position()});
        jitter.reset();
    }
    return Turn::Taken;
}

// The path needs at least one point. Each stroke leads from one point to the next, with a driver
// step after each move, so the match runs on while the finger is drawn.
void TracePath(Player& player, const GridBehaviour& grid, const std::vector<int>& path, float secondsPerStroke) {
    Vec2 finger = grid.ScreenPosition(path.front());
    Input::FeedPress(finger);
    player.Step();
    for (size_t point = 1; point < path.size(); ++point) {
        const Vec2 from = finger, to = grid.ScreenPosition(path[point]);
        // At 60 frames a second a stroke of 0.1 seconds takes 6 frames. The floor of one keeps a
        // short stroke with a negative jitter from being left out, which would skip its point.
        const float frames =
            std::max(1.0f, std::round((secondsPerStroke + player.Jitter()) / player.driver.FrameSeconds()));
        for (float frame = 1; frame <= frames; ++frame) {
            // The finger's place is kept, so the next stroke starts where this one ended and the
            // release falls there too.
            Input::FeedMove(finger = Lerp(from, to, frame / frames));
            player.Step();
            // A pause has put the swipe back to its start.
            if (!LiveMatch() || LiveMatch()->gridPointsPassed.empty()) return Input::FeedRelease(finger);
        }
    }
    Input::FeedRelease(finger);
}

Turn PlaySwipe(Player& player) {
    const BaseGameController* match = LiveMatch();
    if (!match || !match->InspectorVariables->grid->node().IsActive()) return Turn::Pass;
    // Taken once, because tracing steps the driver and the match may go on to another movement
    // while the path is still being read.
    const MovementPtr movement = match->currentMovement;
    const GridBehaviour& grid = *match->InspectorVariables->grid;
    if (!match->inputController->canPerformInput || movement->swipeDirection.empty()) return Turn::Taken;

    // The chance is spread over the swipe's time: for 2 seconds at 60 frames a second it is 1 in
    // 120 for each frame, so about one stray tap is to be expected in a full swipe.
    if (player.skill == Skill::Miss) {
        // Now and then a wrong point; otherwise the time runs out.
        const bool stray = player.driver.Dice().Chance(player.driver.FrameSeconds() / SwipeDuration(*movement));
        // The number after the first point's, wrapped round at the last, so it stays on the grid.
        if (stray) player.Tap(grid.ScreenPosition((movement->swipeDirection.front() + 1) % GridBehaviour::PointCount));
    } else if (player.skill == Skill::Human) {
        constexpr float Reaction = 0.3f;
        if (match->MovementSeconds() >= Reaction)
            TracePath(player, grid, movement->swipeDirection, movement->hintTime / 100);
    } else if (player.skill == Skill::Perfect || match->SwipeGrade() == BallHitRange::Good) {
        // Perfect starts as soon as input is open. Good lets frames go by until a swipe would be
        // graded Good.
        TracePath(player, grid, movement->swipeDirection, 0.1f);
    }
    return Turn::Taken;
}

/// How far the stall's balance leans, from -1 to 1, and whether a lesson holds the stall.
void ReportBalance(Json& report) {
    const BaseGameController* match = GameManager::Instance();
    // Without a match or a slider the report still has both entries, as 0 and false.
    const Slider* balance = match ? match->InspectorVariables->forceDirectionSlider.Get() : nullptr;
    report.Set("balance", balance ? balance->Value() : 0.0f);
    report.Set("stallHeld", match && match->stallPaused);
}

const WayRegistration juggle{0, PlayJuggle};
const WayRegistration stall{0, PlayStall};
const WayRegistration swipe{0, PlaySwipe};
const StateRegistration balance{ReportBalance};

} // namespace
} // namespace QovGameLogic::driving
