// A swipe: the hint that traces the path, and the judging of the finger's path against it.

#include <set>

#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/rules/swipe_rules.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {

// Freezes the ball, its countdown and the animations so that the swipe is judged by movementTime
// alone. In a replay it ends before the grid and hint appear, and CheckSwipeState then takes the
// path as complete.
void BaseGameController::StartSwipe() {
    // A hint left over from an earlier swipe is stopped before its trail and hand are hidden, or
    // it could go on moving them.
    m_newLightTravel.Stop();
    LightTravelEnded();
    checkGroudCollision = false;
    UIController::instance()->showFeedbackButton(false);
    ball->pauseTimeLeftToEndpoint = true;
    ball->StopBall();
    RemoveTapMarker();
    inputController->endedPreMovement();
    AnimationController::instance()->Slow(1);
    AnimationController::instance()->SetAnimSpeeds(0);
    swipeDuration = GetSwipeDuration();
    // Starts at the best grade; SetSwipeHitRange lowers it as time passes.
    swipeHitRange = BallHitRange::Perfect;
    if (isReplay) return;
    InspectorVariables->grid->node().SetActive(true);
    const ScreenSpot held = ScreenSpot::Of(ball->Position(), BallBehaviour::Radius);
    // A spot without a radius gives the grid nothing to avoid. The height is turned over because
    // the grid counts from the opposite edge: on a screen 1080 high, 300 becomes 780.
    if (held.radius > 0)
        InspectorVariables->grid->KeepClearOf({held.centre.x, ScreenShape::Height() - held.centre.y}, held.radius,
                                              currentMovement->swipeDirection);
    m_newLightTravel = StartRoutine(newLightTravel());
}

Routine BaseGameController::newLightTravel() {
    // Keeps its own hold on the movement, so the path stays the same even if currentMovement
    // changes during a wait.
    const MovementPtr movement = currentMovement;
    GridBehaviour& grid = *InspectorVariables->grid;
    Node& hand = *InspectorVariables->TutorialHandSwipe;
    grid.ResetGrid();
    for (int id = 0; id < GridBehaviour::PointCount; ++id) grid.ShowTarget(id);
    co_await Seconds(grid.targetTimeIn);

    // Sets movementTime back to zero, so the time in which the targets appear is not charged to
    // the player.
    LightTravelEnded();
    for (int id = 0; id < GridBehaviour::PointCount; ++id) grid.HideTarget(id, swipeDuration);
    if (!movement->swipeDirection.empty()) {
        // Neighbouring points are hintTime hundredths of a second apart.
        const float speed = GridBehaviour::Spacing * 100 / std::max(movement->hintTime, 1.0f);
        Vec2 light = GridBehaviour::PointPosition(movement->swipeDirection.front());
        const auto place = [&] {
            m_trailSwipe->SetLocalPosition({light, 0});
            hand.SetLocalPosition({light, 0});
        };
        place();
        m_trailSwipe->SetActive(true);
        hand.SetActive(currentMode == GameMode::Tutorial && currentMovementIndex == 0);

        std::set<int> visited;
        for (const int id : movement->swipeDirection) {
            const Vec2 target = GridBehaviour::PointPosition(id);
            while (light != target) {
                co_await NextFrame();
                const float step = speed * Time::Delta();
                // A step that would reach or pass the target lands exactly on it. The loop
                // compares positions for equality and could otherwise circle the point without
                // ending.
                light = step >= glm::distance(light, target) ? target : light + Normalized(target - light) * step;
                place();
            }
            // A path may cross a point twice: for 1, 2, 1 the first two circles are shown and the
            // third stop bumps the first circle.
            if (visited.insert(id).second) {
                grid.ShowCircle(id);
            } else {
                grid.BumpCircle(id);
            }
        }
        hand.SetActive(false);
        m_trailSwipe->SetActive(false);
    }
    // Input opens only when the hint has run to its end, or at once after the targets if the path
    // is empty. A hint stopped earlier does not get here.
    inputController->canPerformInput = true;
}

void BaseGameController::LightTravelEnded() {
    movementTime = 0;
    InspectorVariables->TutorialHandSwipe->SetActive(false);
    m_trailSwipe->SetActive(false);
}

float BaseGameController::GetSwipeDuration() const {
    return SwipeDuration(*currentMovement);
}

// Maps a share of the time left after the hint to a moment of the swipe. With a hint of 1 second
// and a duration of 3, 0 gives 1, 0.5 gives 2 and 1 gives 3.
float BaseGameController::GetHitrangeDuration(float percent) const {
    const float hint = SwipeHintDuration(*currentMovement);
    return hint + (swipeDuration - hint) * percent;
}

void BaseGameController::SetSwipeHitRange() {
    const SwipeDeadlines deadlines{.perfect = GetHitrangeDuration(Config().swipePerfectRange),
                                   .excelent = GetHitrangeDuration(Config().swipeExcelentRange),
                                   .good = swipeDuration};
    swipeHitRange = deadlines.GradeAt(movementTime);
    // The grid's colour starts to turn a little before the grade does.
    const float warning = GetHitrangeDuration(Config().swipeTransitionRange) - GetHitrangeDuration(0);
    InspectorVariables->grid->ShowGrade(deadlines.GradeAt(movementTime + warning),
                                        Config().colorTransactionSpeed * Time::Delta());
}

// Grades first, then looks for failure before success: a wrong path, a lifted finger, then time
// running out. A path completed in the frame in which time runs out is therefore lost. A replay is
// not held to the time limit.
void BaseGameController::CheckSwipeState() {
    SetSwipeHitRange();
    // The sound mix is switched once per swipe; EndSwipe clears the flag for the next one.
    if (!_haveChangedSnap) MatchSounds::UseSwipeMix();
    _haveChangedSnap = true;

    const SwipeProgress progress =
        isReplay ? SwipeProgress::Complete : CompareSwipe(gridPointsPassed, currentMovement->swipeDirection);
    mouseTrail->SetActive(!gridPointsPassed.empty());
    if (progress == SwipeProgress::Strayed) {
        inputController->state = InputState::InvalidInput;
        FailSwipe(ErrorType::SwipePath);
    } else if (inputController->state == InputState::InvalidInput) {
        FailSwipe(ErrorType::SwipeRelease);
    } else if (!isReplay && movementTime >= swipeDuration) {
        FailSwipe(ErrorType::SwipeTime);
    } else if (progress == SwipeProgress::Complete) {
        // Resets movementTime, which is why the grade was stored in swipeHitRange beforehand.
        EndSwipe();
        currentState = GameState::PreGame;
        inputController->state = InputState::ValidInput;
        // Comes after the state is set, so that a state chosen in there is not overwritten.
        EndMovement();
    }
}

void BaseGameController::FailSwipe(ErrorType error) {
    EndSwipe();
    // Set before FailMovement because CallErrorTutorial takes the reason for a lost swipe from it.
    playerError = error;
    MatchSounds::UseBaseMix();
    FailMovement();
}

// Shared by success and failure. The routine is stopped before the trail and hand are hidden, so
// it cannot show them again.
void BaseGameController::EndSwipe() {
    m_newLightTravel.Stop();
    LightTravelEnded();
    _haveChangedSnap = false;
}

// Undoes what StartSwipe did to the grid and the animation speeds. The passed points are cleared
// as well, since the next swipe would otherwise be compared with the old path.
void BaseGameController::PutSwipeAway() {
    gridPointsPassed.clear();
    InspectorVariables->grid->node().SetActive(false);
    AnimationController::instance()->SetAnimSpeeds(1);
}

} // namespace QovGameLogic
