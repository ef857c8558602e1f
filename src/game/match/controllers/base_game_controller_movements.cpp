// The start and the end of a movement, and the order in which movements and tricks follow one another.

#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_configs.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/stall/stall_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

// Carries a movement from its start, through its outcome, to the next movement or the end of the
// run. StartMovement sets up by type; a played stall reports back to CheckStallState, a failure
// can come in through FailMovement, and both lead to EndMovement. EndMovement scores, records and
// reacts while currentMovement is still the one just played, and then MoveOn steps forward. The
// steps talk to one another through currentState and the input controller's state, so these must
// be set before EndMovement is called.
constexpr float ReplayedStallSeconds = 2;
constexpr float ZoomOutSeconds = 0.5f;
/// The shove that sends a dropped ball off the star, for a ball on the star's right.
constexpr Vec3 DropForce{30, 10, 100};

} // namespace

void BaseGameController::StartMovement() {
    HandleStartComboOnMultiplayer();
    switch (currentMovement->type) {
        case MovementType::Stall: return StartStall();
        case MovementType::Swipe: return StartSwipe();
        default: return StartJuggle();
    }
}

void BaseGameController::StartJuggle() {
    UIController::instance()->showFeedbackButton(true);
    currentState = GameState::Game;
}

void BaseGameController::StartStall() {
    const auto onEnd = Bind(this, &BaseGameController::CheckStallState);
    // A replay opens no stall screen that could report a grade, so KeepStall ends the stall after
    // 2 seconds. It gives up unless currentState is Game, which is set at the end of this method.
    if (isReplay) {
        After(ReplayedStallSeconds, [this] { KeepStall(); });
    } else if (m_isSpecialStall) {
        StallController_PingPong::Show(onEnd, currentMovement);
    } else {
        StallController::Show(onEnd, currentMovement);
    }
    UIController::instance()->showFeedbackButton(false);
    ball->pauseTimeLeftToEndpoint = true;
    RemoveTapMarker();
    ball->StopBall();
    if (currentMode == GameMode::Tutorial && currentMovementIndex == 0 && currentTrickIndex == 0) {
        StartRoutine(AwaitingStallFirstStep());
    }
    inputController->endedPreMovement();
    currentState = GameState::Game;
}

// m_isSpecialStall has to be read before EndMovement clears it, or the wrong stall screen would be
// hidden. On success the grade goes into stallHitRange, where JudgedGrade picks it up, and
// ValidInput makes MovementSucceeded true.
void BaseGameController::CheckStallState(BallHitRange grade) {
    if (m_isSpecialStall) {
        StallController_PingPong::Hide();
    } else {
        StallController::Hide();
    }
    if (IsSuccess(grade)) {
        currentState = GameState::PreGame;
        stallHitRange = grade;
        inputController->state = InputState::ValidInput;
    } else {
        playerError = ErrorType::StallRange;
        CameraAnimation::PlayCameraOutAnimation();
        currentState = GameState::PlayerError;
    }
    EndMovement();
}

// Scores a stall that goes on: no grade is recorded and the movement doesn't change, so one
// movement can be paid several times. The grade must be stored before PlayerHit, which reads it
// back through JudgedGrade.
void BaseGameController::StallStepByStep(BallHitRange grade) {
    stallHitRange = grade;
    PlayerHit();
    ShowScore();
}

void BaseGameController::FailMovement() {
    currentState = GameState::PlayerError;
    EndMovement();
}

bool BaseGameController::MovementSucceeded() const {
    return inputController->state == InputState::ValidInput || currentState == GameState::WaitingForAnimation;
}

// Not the opposite of MovementSucceeded: with NoInput in state Game both are false. CalculateScore
// then counts a miss, since it asks about success alone.
bool BaseGameController::MovementFailed() const {
    return inputController->state == InputState::InvalidInput || currentState == GameState::PlayerError ||
           currentState == GameState::WaitingForErrorAnimation;
}

void BaseGameController::EndMovement() {
    m_isSpecialStall = false;
    ball->ballThrown = false;
    ReleaseBall();
    // Must run before RecordGrade: in a replay that step advances m_replayMovment, and JudgedGrade
    // would then load the grade of the following movement.
    CalculateScore();
    RecordGrade();
    ShowScore();
    if (!IsLastMovement() || currentMode == GameMode::Tutorial) CallErrorTutorial();
    if (CurrentMovementIs(MovementType::Swipe)) PutSwipeAway();
    ReactToOutcome();
    MoveOn();
    if (!isReplay || inputController->state == InputState::ValidInput) inputController->endedMovement();
}

/// Undoes what playing a movement did to the ball and its markers.
void BaseGameController::ReleaseBall() {
    ball->pauseTimeLeftToEndpoint = false;
    checkGroudCollision = true;
    BallFollower()->isFollowing = false;
    endPoint->SetLocalScale(originalEndPointScale);
    RemoveTapMarker();
    mouseTrail->SetActive(false);
    movementTime = 0;
}

void BaseGameController::RecordGrade() {
    if (isReplay) {
        ++m_replayMovment;
        return;
    }
    // Stays NoInput when the input state is neither valid nor invalid. In a tutorial the card
    // still shows the grade, but no memento is saved and m_lastMementoIndex is left alone.
    BallHitRange grade = BallHitRange::NoInput;
    if (inputController->state == InputState::ValidInput) grade = JudgedGrade();
    if (inputController->state == InputState::InvalidInput) grade = BallHitRange::OutOfRange;
    // The technique mini-game's stall borrows the number of the movement before it.
    if (m_currentTotalMovmentIndex == m_lastMementoIndex) return;
    UIController::instance()->SetTrickCardMovementResult(currentMovementIndex, grade);
    if (currentMode == GameMode::Tutorial) return;
    inputCareTaker.SaveMemento(grade);
    m_lastMementoIndex = m_currentTotalMovmentIndex;
}

void BaseGameController::ShowScore() {
    UIController::instance()->ShowScore(scoreCountPlayer, comboCount);
}

void BaseGameController::ReactToOutcome() {
    const bool swipe = CurrentMovementIs(MovementType::Swipe);
    if (MovementSucceeded()) {
        // A stall that was held arrives in this state from CheckStallState or KeepStall and opens
        // input for the next ball. After a swipe, and in a replay, input stays shut.
        if (currentState == GameState::PreGame) {
            ball->goingDown = false;
            inputController->canPerformInput = !swipe && !isReplay;
        }
        return ChallengeMovmentAnalytics(true);
    }
    if (swipe) {
        AnimationController::instance()->Slow(1);
        CameraAnimation::ZoomOutCamera(ZoomOutSeconds, Config().easeOutCurve, GameConfigs::FieldOfView, 0);
    }
    if (!ball->onGround) ball->RestartBall();
    ChallengeMovmentAnalytics(false);
    HandlePlayerErrorOnEndMovment();
    inputController->canPerformInput = false;
    if (!isReplay) MatchSounds::Play("error");
    CameraAnimation::PlayCameraOutAnimation();
}

void BaseGameController::MoveOn() {
    AnimationController* animation = AnimationController::instance();
    // Read beforehand because SetCurrentMovementToNext replaces currentMovement; for the same
    // reason the animation is started from the old movement before stepping on.
    const bool stall = CurrentMovementIs(MovementType::Stall);
    if (!stall && !CurrentMovementIs(MovementType::Swipe)) {
        // Otherwise a juggle moves on when the ball reaches the limb, or with the kick-out after a miss.
        if (currentState == GameState::PlayerError) SetCurrentMovementToNext();
    } else if (MovementFailed()) {
        // The sideways push follows the ball's side: at x = -0.4 it is -30, at x = 0 or more it is
        // 30. The other two parts are the same on both sides.
        ball->Shove({ball->Position().x < 0 ? -DropForce.x : DropForce.x, DropForce.y, DropForce.z});
        animation->PlayDefaultIdle(0.1f);
        SetCurrentMovementToNext();
    } else {
        animation->PlayAnimationByMovement(*currentMovement, stall);
        SetCurrentMovementToNext();
        // A swipe's animation kicks the ball on when it ends.
        if (stall) AnimationKick();
    }
}

bool BaseGameController::IsLastMovement() const {
    return currentMovementIndex + 1 >= static_cast<int>(currentTrick->movementList.size()) &&
           currentTrickIndex + 1 >= static_cast<int>(trickList.size());
}

// With three movements, indexes 0 and 1 step forward and index 2 goes to EndTrick. The running
// number counts across tricks and rises in both cases, even when EndTrick hands over to a
// mini-game, so the countdown is refreshed after it.
void BaseGameController::SetCurrentMovementToNext() {
    if (currentMovementIndex + 1 < static_cast<int>(currentTrick->movementList.size())) {
        ++currentMovementIndex;
        SetcurrentMovement();
    } else {
        EndTrick();
    }
    ++m_currentTotalMovmentIndex;
    UpdateMovmentCountDown();
}

void BaseGameController::SetcurrentMovement() {
    currentMovement = currentTrick->movementList[currentMovementIndex];
}

// OnChangeTrick runs while currentTrick is still the old one. currentMovement keeps pointing into
// the previous trick until SetcurrentMovement is called.
void BaseGameController::SetCurrentTrick(TrickPtr trick) {
    if (trick != currentTrick) OnChangeTrick();
    currentTrick = std::move(trick);
}

void BaseGameController::UpdateMovmentCountDown() {
    UIController::instance()->UpdateMovmentCountDownText(std::max(0, TotalTrickMovments - m_currentTotalMovmentIndex));
}

// After the last trick the indexes go back to 0, but currentTrick and currentMovement stay on the
// last ones played until SetTricksToBeggining brings them into line. The stall and swipe check
// relies on that old movement.
void BaseGameController::EndTrick() {
    if (HandleStartMiniGame()) return;
    currentMovementIndex = 0;
    if (currentTrickIndex + 1 < static_cast<int>(trickList.size())) {
        SetCurrentTrick(trickList[++currentTrickIndex]);
        SetcurrentMovement();
        UIController::instance()->UpdateTrickCards();
        return GetCurrentCardModel();
    }
    const bool held = CurrentMovementIs(MovementType::Stall) || CurrentMovementIs(MovementType::Swipe);
    if (held && !ball->onGround) ball->RestartBall();
    currentTrickIndex = 0;
    currentState = GameState::Finished;
    if (!isReplay) UIController::instance()->ShowHideTrickCards(false);
}

// Needs a trickList that isn't empty. Rewind replaces the PlayerError left here with
// WaitingForPlayer.
void BaseGameController::SetTricksToBeggining() {
    currentTrickIndex = 0;
    currentMovementIndex = 0;
    SetCurrentTrick(trickList.front());
    SetcurrentMovement();
    currentState = GameState::PlayerError;
}

} // namespace QovGameLogic
