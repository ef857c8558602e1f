// Plays a run from its recorded grades.

#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/rules/scoring.h"

namespace QovGameLogic {

// Makes up recorded grades, and plays recorded ones back in place of the player's taps.
// StartReplay waits, marks the run as a replay and calls Rewind; from then on CheckReplayStatus
// compares the ball's current grade with the memento at m_replayMovment and sets the input state
// itself. Stalls don't wait for the ball and end through KeepStall. SkipReplay cuts the run short
// by going straight to the finished state.
std::vector<int> BaseGameController::GenerateMementos(int missQuantity) {
    std::vector<int> points;
    for (const TrickPtr& trick : trickList) {
        for (const MovementPtr& movement : trick->movementList) points.push_back(PointsAtLevel(*movement, 1));
    }
    const int count = static_cast<int>(points.size());
    std::vector<int> grades(count, static_cast<int>(BallHitRange::Good));
    for (const int movementPoints : points) _iaMovementScore += movementPoints;
    // Positions start at 1, so the first movement is never missed, and a run of a single movement
    // gets no miss. With points 10, 20 and 30 and one miss at position 2, the sum falls from 60 to
    // 30.
    for (int miss = 0; miss < missQuantity && count > 1; ++miss) {
        const int position = Random::Shared().Range(1, count);
        grades[position] = static_cast<int>(BallHitRange::OutOfRange);
        _iaMovementScore -= points[position];
    }
    return grades;
}

void BaseGameController::CheckReplayStatus(BallHitRange currentBallHitRange) {
    if (!isReplay || !ball->ballThrown || replayInputProcessed) return;
    // Only a ball on its way to a movement is played: not one that is passed on or kicked out.
    if (currentState != GameState::PreGame && currentState != GameState::Game) return;
    // Loading doesn't move m_replayMovment on; RecordGrade does that when the movement ends. A
    // recorded Excelent lets Good pass and taps at Excelent, or at Perfect if a frame skipped it.
    const BallHitRange recorded = inputCareTaker.LoadMemento(m_replayMovment);
    if (recorded == BallHitRange::NoInput) {
        SetReplayInput(InputState::NoInput);
    } else if (IsSuccess(recorded)) {
        // The grades fall from Good to Perfect as the ball nears, so a long frame that skips a window taps in the next.
        if (currentBallHitRange <= recorded) SetReplayInput(InputState::ValidInput);
    } else if (currentBallHitRange == BallHitRange::Perfect) {
        SetReplayInput(InputState::InvalidInput);
    }
}

void BaseGameController::SetReplayInput(InputState inputState) {
    replayInputProcessed = true;
    inputController->state = inputState;
}

// Does nothing if the state left Game during the wait, as it does after SkipReplay. The Perfect
// stored here isn't what gets scored: in a replay JudgedGrade loads the recorded grade.
void BaseGameController::KeepStall() {
    if (currentState != GameState::Game) return;
    currentState = GameState::PreGame;
    stallHitRange = BallHitRange::Perfect;
    inputController->state = InputState::ValidInput;
    AnimationController::instance()->Slow(1);
    EndMovement();
}

Routine BaseGameController::StartReplay(float delay) {
    constexpr float RestSeconds = 2;
    _canReplay = false;
    co_await Seconds(delay);
    _loopingReplay = true;
    isReplay = true;
    inputController->canPerformInput = false;
    co_await Seconds(RestSeconds);
    Rewind();
}

void BaseGameController::Rewind() {
    SetTricksToBeggining();
    m_currentTotalMovmentIndex = m_replayMovment = 0;
    // Movement numbers start at 0, so -1 stands for none yet; with 0 here SumEnemyScore would skip
    // the first movement.
    m_lastMementoIndex = m_lastSumIndex = -1;
    currentState = GameState::WaitingForPlayer;
    _loopingReplay = false;
    _canReplay = true;
    inputController->state = InputState::NoInput;
    comboCount = movementComboPerfectCount = movementComboCount = 0;
    scoreCountPlayer = scoreCountChallenger = 0;
    GetCurrentCardModel();
}

void BaseGameController::SkipReplay() {
    if (_isGameOver || currentState == GameState::NoEvent) return;
    StopAllRoutines();
    RemoveTapMarker();
    BallFollower()->isFollowing = false;
    AnimationController::instance()->CancellAntecipation();
    AnimationController::instance()->SetAnimSpeeds(1);
    AnimationController::instance()->PlayDefaultIdle(0.1f);
    ball->RestartBall();
    // Set after RestartBall, so that it holds when FinishedState runs whatever the restart did to
    // it.
    ball->onGround = true;
    currentState = GameState::Finished;
    FinishedState();
}

} // namespace QovGameLogic
