// The step of each state, once a frame.

#include "game/characters/animation/animation_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/banners/prize_banner_ads_triggers.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/tap_marker.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

/// How far, in metres, the ball may sink below its target before a stall or swipe is lost.
constexpr float CatchDepth = 0.1f;
/// The end point is this much larger than the tap marker.
constexpr float EndPointGrowth = 1.4f;

} // namespace

// Runs at most one state step a frame, and nothing before StartGame or while paused. A state set
// during a step is acted on in the next frame, though the interface below already shows it.
void BaseGameController::Update() {
    if (!_gameStarted || gamePaused) return;
    switch (currentState) {
        case GameState::WaitingForPlayer: WaitingForPlayerState(); break;
        case GameState::WaitingForAnimation:
        case GameState::WaitingForErrorAnimation: WaitingForAnimationState(); break;
        case GameState::PreGame: PreGameState(); break;
        case GameState::Game: OnGameState(); break;
        case GameState::PlayerError:
            // Lasts a single frame. The kick has to be cleared before the return to
            // WaitingForPlayer, which would otherwise take the old kick for a new one and go
            // straight to PreGame.
            ball->hasBeenKicked = false;
            currentState = GameState::WaitingForPlayer;
            break;
        case GameState::Finished: FinishedState(); break;
        // No step is taken, but the interface is still refreshed below.
        case GameState::Transition:
        case GameState::NoEvent: break;
    }
    UIController::instance()->ShowStates(currentState, inputController->state);
    HandleButtonsFeedback();
}

void BaseGameController::HandleButtonsFeedback() {
    const bool due = CurrentMovementIs(MovementType::Juggle) && ball->isInRange && currentState == GameState::Game &&
                     ball->goingDown;
    // The star faces the player, so its left is on the right of the screen.
    UIController::instance()->LeftTapHighlight(due && currentMovement->movementSide != MovementSide::Left);
    // A movement whose side is neither Left nor Right lights both sides. Testing due first also
    // ensures that there is a movement to read.
    UIController::instance()->RightTapHighlight(due && currentMovement->movementSide != MovementSide::Right);
}

// False when there is no current movement, so a negated test also holds then.
bool BaseGameController::CurrentMovementIs(MovementType type) const {
    return currentMovement && currentMovement->type == type;
}

// True only for the opening movement of one particular lesson deck. HasSunkBelowTarget then never
// reports a loss, and only the ball reaching the ground ends the try.
bool BaseGameController::IsFirstJuggleOrStall() const {
    return tutorialManager && tutorialManager->currentTutorial &&
           tutorialManager->currentTutorial->deckName == "Tutorial 20" && currentMovementIndex == 0 &&
           currentTrickIndex == 0;
}

// Counts only while the ball falls, so a rising ball that is still under the target is not lost.
// With the target at 1.0 and a depth of 0.1, the line is at 0.9.
bool BaseGameController::HasSunkBelowTarget(float depth) const {
    if (!ball->goingDown || IsFirstJuggleOrStall()) return false;
    // Under a very low target the floor stops the ball first.
    return ball->Position().y <= endPoint->Position().y - depth || ball->IsTouchingFloor();
}

void BaseGameController::WaitingForPlayerState() {
    if (ball->isReadToStart)
        inputController->ProcessWaitInput(isReplay && inputController->state != InputState::InvalidInput);
    // Input is closed and the state left before the kick is animated, so one kick is handled once.
    if (ball->hasBeenKicked) {
        UIController::instance()->startFrame->SetActive(false);
        inputController->canPerformInput = false;
        currentState = GameState::PreGame;
        AnimationController::instance()->DoInitialKick();
    } else if (ball->onGround && currentMode != GameMode::Tutorial) {
        inputController->endedMovement();
    }
}

void BaseGameController::PreGameState() {
    if (!tapFeedback) ShowTapMarker();
    if (ball->goingDown) inputController->processPreGameInput();
    // Stalls and swipes need a tap before they begin, while a juggle starts at once and is judged
    // in the Game state.
    if (CurrentMovementIs(MovementType::Stall) || CurrentMovementIs(MovementType::Swipe)) return checkPreGameTap();
    StartMovement();
}

// The marker is created even when it is to stay hidden, as in a replay, because PreGameState would
// otherwise see none and create one in each frame.
void BaseGameController::ShowTapMarker() {
    tapFeedback = &TapMarker::Create(*tapCanvas, *currentMovement, GetCurrentMovementBodyPart());
    tapFeedback->SetActive(GameSettings::showTapFeedback && !isReplay);
    // Worked out from the original scale and not the present one, so the growth does not add up
    // over movements. A feedbackScale of 0.5 gives 0.7 of the original size.
    endPoint->SetLocalScale(originalEndPointScale * currentMovement->feedbackScale * EndPointGrowth);
}

void BaseGameController::RemoveTapMarker() {
    if (tapFeedback) tapFeedback->Destroy();
    // The empty pointer is what makes PreGameState create the marker for the next movement.
    tapFeedback = nullptr;
}

void BaseGameController::checkPreGameTap() {
    // Tested first, so a valid tap counts even if the ball touches the ground in the same frame.
    if (inputController->state == InputState::ValidInput) {
        currentState = GameState::WaitingForAnimation;
    } else if (inputController->state == InputState::InvalidInput || ball->onGround) {
        FailMovement();
        CameraAnimation::PlayCameraOutAnimation();
    } else if (HasSunkBelowTarget(CatchDepth)) {
        FailMovement();
    }
}

// Holds an already judged tap until the ball reaches the end point, so that animation and contact
// coincide. The error state shares this wait but skips the part below that moves on to the next
// movement.
void BaseGameController::WaitingForAnimationState() {
    if (ball->timeLeftToEndpoint > 0) return;
    if (CurrentMovementIs(MovementType::Swipe)) {
        MatchSounds::BallHit();
    } else {
        AnimationController::instance()->PlayAnimationByMovement(*currentMovement, false);
    }
    if (currentState == GameState::WaitingForAnimation) {
        // No frame falls on the very moment of contact, so this one shows it.
        ball->node().SetPosition(endPoint->Position());
        if (CurrentMovementIs(MovementType::Stall) || CurrentMovementIs(MovementType::Swipe)) {
            // A stall or swipe only begins at contact, so it enters Game here and returns without
            // the kick that follows a juggle.
            currentState = GameState::Game;
            return StartMovement();
        }
        // Taking the next movement may instead finish the match or start a mini-game.
        currentState = GameState::PreGame;
        SetCurrentMovementToNext();
    }
    AnimationKick();
}

// Stands still while a mini-game is running or a change of state is pending. Otherwise time
// advances first, then input is read, then both are judged, so the verdict uses this frame's
// values.
void BaseGameController::OnGameState() {
    if (MiniGameController::isActive || m_waitingChangeState) return;
    if (!stallPaused) movementTime += Time::Delta();
    if (ball->goingDown) inputController->processGameInput();
    if (inputController->state != InputState::NoInput) StartRoutine(pauseGroundCollision());
    CheckGameState();
}

// Swipes and juggles are judged here; for a stall this method checks only that the ball has not
// come to the ground.
void BaseGameController::CheckGameState() {
    if (CurrentMovementIs(MovementType::Swipe)) {
        CheckSwipeState();
    } else if (!CurrentMovementIs(MovementType::Stall)) {
        CheckJuggleState();
    }
    // A miss has just put the ball to rest, and a mini-game has taken it; neither is a second failure.
    if (currentState == GameState::Game && ball->onGround && !m_waitingChangeState) FailMovement();
}

// Decides the outcome at once, but leaves it to WaitingForAnimationState to show it when the ball
// arrives. Valid and invalid taps end the movement straight away; without a tap it stays open
// until the ball has sunk too low.
void BaseGameController::CheckJuggleState() {
    switch (inputController->state) {
        case InputState::ValidInput: currentState = GameState::WaitingForAnimation; break;
        case InputState::InvalidInput:
            currentState = GameState::WaitingForErrorAnimation;
            CameraAnimation::PlayCameraOutAnimation();
            break;
        case InputState::NoInput:
            // A special animation holds the verdict back for as long as it plays.
            if (!HasSunkBelowTarget(ball->perfectTweak) || AnimationController::instance()->performingSpecialAnimation)
                return;
            currentState = GameState::WaitingForErrorAnimation;
            break;
    }
    EndMovement();
}

// Waits for the ball to come down before the match is closed. _isGameOver makes FinishMatch run
// once; later frames may start the replay instead.
void BaseGameController::FinishedState() {
    if (_loopingReplay) return;
    if (ball->onGround) {
        if (!_isGameOver) {
            FinishMatch();
        } else if (_canReplay) {
            StartRoutine(StartReplay(0));
        }
    }
    UIController::instance()->HidePreGameReplayUI();
    UIController::instance()->HidePauseButton();
}

void BaseGameController::FinishMatch() {
    PrizeBannerAdsTriggers::instance()->IncrementGamesPlayed();
    PrizeBannerAdsTriggers::instance()->EndMatch();
    // The player's figure must be back before the results open, since it stands behind them.
    if (currentMode == GameMode::SeeingChallengeResult) SetPlayerCharToShowOnGameStatus();
    _isGameOver = true;
    // A replay must not add to the weekly score or the daily goals a second time.
    if (!isReplay) {
        HandleWeekChallenge();
        HandleDailyGoals(trickList, inputCareTaker.GetMementoStory());
    }
    if (currentMode != GameMode::Spectacle) ShowResults();
    CallAnalytics();
}

// Loaded additively, so the match scene and its star stay in place behind the results.
void BaseGameController::LoadGameStatus() {
    Scenes::LoadAdditive("GameStatus");
    UIController::instance()->ShowHideTrickCards(false);
}

void BaseGameController::ShowResults() {
    LoadGameStatus();
    inputController->canPerformInput = false;
    UIController::instance()->gameUIRoot->SetActive(false);
    ComboController::Hide();
}

void BaseGameController::HandleStopCallingFinishedState() {
    // NoEvent has no step in Update, so FinishedState stops running and can no longer start a
    // replay.
    currentState = GameState::NoEvent;
    Tween::CancelAll();
}

} // namespace QovGameLogic
