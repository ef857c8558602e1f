// What a run counts toward outside the match: achievements, lessons, goals, the weekly event and analytics.

#include <map>

#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/input/input_controller.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

using Achievments = AchievmentManager::Achievments;

// Does nothing when there is no achievement manager, so the callers below need no check of their
// own.
void Unlock(Achievments achievement) {
    if (AchievmentManager* manager = AchievmentManager::Instance()) manager->UnlockAchievment(achievement, 0);
}

// Builds the key under which a goal is both zeroed and counted, so the two steps in
// HandleDailyGoals must go through here. Juggle, for instance, gives "Daily_PerformJuggle".
std::string GoalKey(auto kind) {
    return "Daily_Perform" + EnumName(kind);
}

// Makes one event out of the movements that ended as the given kind, with a count for each
// movement type. Two correct stalls and one failed stall give Stall 2, Swipe 0, Juggle 0 for
// CorrectMovment.
AnalyticsController::EventStruct GetCorrectChallengeFilterEvent(
    const std::vector<BaseGameController::ChallengeEvent>& events, BaseGameController::ChallengeEventEnum kind) {
    AnalyticsData data;
    for (const MovementType type : {MovementType::Stall, MovementType::Swipe, MovementType::Juggle}) {
        data.push_back({EnumName(type), std::count_if(events.begin(), events.end(), [&](const auto& event) {
                            return event.Name == kind && event.Type == type;
                        })});
    }
    const auto& user = GameSettings::user;
    // Without a loaded user, level and xp still go out, as empty strings, so the event keeps the
    // same set of fields.
    data.push_back({"Player Level", user ? Json(user->level()) : Json("")});
    data.push_back({"Player Xp", user ? Json(user->xp()) : Json("")});
    return {EnumName(kind), data};
}

} // namespace

// Guards the counters as well as the unlocks: the handlers below return before they touch either.
bool BaseGameController::CountsForAchievements() const {
    return !isReplay && currentMode != GameMode::SeeingChallengeResult && currentMode != GameMode::ShowingChallenge;
}

void BaseGameController::HandleHitAchievments(BallHitRange grade) {
    if (!CountsForAchievements()) return;
    if (grade == BallHitRange::Good) ++RegularJungles;
    if (grade == BallHitRange::Excelent) ++ExcelenteJungles;
    if (grade != BallHitRange::Perfect) return;
    ++PerfectJungles;
    Unlock(Achievments::Perfect);
    // Compared for equality, so the unlock is asked for at a combo of exactly five and not again
    // at six. The combo is only read here and must be up to date before the call.
    if (comboCount == 5) Unlock(Achievments::Perfect5Times);
}

void BaseGameController::HandleMissAchievments() {
    if (!CountsForAchievements()) return;
    Unlock(Achievments::Miss1);
    // Counted before it is compared, so the third miss already unlocks. OnChangeTrick sets the
    // count back to zero.
    if (++m_missCombo >= 3) Unlock(Achievments::Miss3);
}

/// Looks back on the trick that has just ended.
void BaseGameController::OnChangeTrick() {
    // Must run while currentTrick is still the trick that ended and comboCount still holds its
    // combo. On an early return the streaks below keep their values.
    if (!currentTrick || !CountsForAchievements()) return;
    const int movements = static_cast<int>(currentTrick->movementList.size());
    // For a trick of four movements the combo has to be exactly four.
    if (comboCount == movements) Unlock(Achievments::AllPerfects);
    if (m_excelentOnSequence >= 3) Unlock(Achievments::Excelent3Times);
    if (m_perfectsOnSequence >= 3) Unlock(Achievments::Perfect3Times);
    if (m_missCombo == movements) Unlock(Achievments::MissEverything);
    // Cleared only after the comparisons above, which need the totals of the old trick.
    m_excelentOnSequence = m_perfectsOnSequence = m_missCombo = 0;
}

void BaseGameController::CallErrorTutorial() {
    if (isReplay || !MovementFailed()) return;
    CameraAnimation::PlayCameraOutAnimation();
    // For a stall or swipe the recorded error stands, such as the one FailSwipe has set; a juggle
    // is classified afresh from the input.
    ErrorType error = playerError;
    if (CurrentMovementIs(MovementType::Juggle)) {
        error = ClassifyJuggleError();
    } else {
        ++MissStall;
    }
    // The miss counters above are kept in every run that is not a replay, but the message goes out
    // only while a lesson is there to show it.
    if (IsTutorialRun() && Scenes::IsLoaded("Tutorial") && TutorialManager::manager) {
        TutorialManager::manager->InjectErrorMessage(error);
    }
}

// Asks in a fixed order: was there a tap, was it on the correct side, and only then was it in
// time. With a goodTopHitRange of 0.3 and a perfectBottomHitRange of 0.1, a tap with 0.4 left is
// early, one with 0.05 left is late, and one with 0.2 left falls between and is reported as NoTap.
ErrorType BaseGameController::ClassifyJuggleError() {
    if (inputController->state == InputState::NoInput) return ErrorType::NoTap;
    if (!inputController->correctSideTouch()) {
        ++MissJungleWrong;
        return ErrorType::WrongSide;
    }
    // The miss has already reset the ball and its countdown, so ask when the tap came.
    const float timeLeft = inputController->TimeLeftAtTap();
    if (timeLeft > ball->goodTopHitRange) return ErrorType::EarlyTap;
    if (timeLeft >= ball->perfectBottomHitRange) return ErrorType::NoTap;
    ++MissJungleLate;
    return ErrorType::LateTap;
}

// Pairs the flat list of results with the movements of the tricks, taken in playing order. With
// tricks of two and three movements and four results, the first trick takes results 0 and 1, the
// second takes 2 and 3, and its last movement is not counted.
void BaseGameController::HandleDailyGoals(const TrickList& tricks, const std::vector<int>& mementoList) {
    std::map<std::string, int> performed;
    // Each goal starts at zero so that one which was not performed is still reported, with a count
    // of 0.
    for (const MovementType type : {MovementType::Juggle, MovementType::Stall, MovementType::Swipe})
        performed[GoalKey(type)] = 0;
    for (const BodyPartName part : EnumValues<BodyPartName>()) performed[GoalKey(part)] = 0;
    // Runs on across tricks and must not restart with each of them.
    size_t position = 0;
    for (const TrickPtr& trick : tricks) {
        for (const MovementPtr& movement : trick->movementList) {
            // A failed result is consumed too, because position moves on before the success is
            // judged. Once the list is used up, position stays at its end and the remaining
            // movements are skipped.
            if (position == mementoList.size() || !IsSuccess(mementoList[position++])) continue;
            // One success counts twice, for its movement type and for its body part.
            ++performed[GoalKey(movement->type)];
            ++performed[GoalKey(movement->bodyPart)];
        }
    }
    DailyChallengeController::TaskCompletion(performed);
}

// FinishMatch calls this for the player's own matches only, as nothing here checks for a replay.
void BaseGameController::HandleWeekChallenge() {
    Log::Info(Format("Set player score!{0}", scoreCountPlayer));
    LiveOps::LiveOpsController::Instance()->UpdateCurrentProgress(scoreCountPlayer);
}

void BaseGameController::ChallengeMovmentAnalytics(bool valid) {
    // A movement is recorded once, and its first verdict stands. With three events stored, index 2
    // is already covered and returns, while index 3 appends the fourth.
    if (isReplay || m_currentTotalMovmentIndex < static_cast<int>(m_events.size())) return;
    m_events.push_back(
        {valid ? ChallengeEventEnum::CorrectMovment : ChallengeEventEnum::FailedMovment, currentMovement->type});
}

// FinishMatch calls this after replays as well, so the check for them has to be here.
void BaseGameController::CallAnalytics() {
    if (isReplay) return;
    AnalyticsController::CallManyAnalytics(
        {GetCorrectChallengeFilterEvent(m_events, ChallengeEventEnum::CorrectMovment),
         GetCorrectChallengeFilterEvent(m_events, ChallengeEventEnum::FailedMovment)});
}

} // namespace QovGameLogic
