// Turns grades into points, streaks and progress.

#include "engine/ui/text.h"
#include "game/characters/face_expression.h"
#include "game/data/game_settings.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/progress/challenge_progression.h"
#include "game/match/progress/stars_progression.h"
#include "game/progression/champions/champion_manager.h"
#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

// Pays for each ended movement and keeps streaks, badges and progress bars in step. CalculateScore
// sends a success to PlayerHit and anything else to PlayerMiss; PlayerHit takes the grade from
// JudgedGrade, works out points times multiplier and moves the streaks on. Outside replays the
// result then goes to a bar, either the champion's stars or the challenge bar, where the rival's
// points are added movement by movement.
BallHitRange BaseGameController::GetHitRange() {
    return ball->getHitRange();
}

// In a replay the memento wins over everything else, so the answer changes once RecordGrade has
// advanced m_replayMovment. Otherwise swipes and stalls use the grade stored for them, and a
// juggle is judged by the ball at the moment of the call.
BallHitRange BaseGameController::JudgedGrade() {
    if (isReplay) return inputCareTaker.LoadMemento(m_replayMovment);
    if (CurrentMovementIs(MovementType::Swipe)) return swipeHitRange;
    return CurrentMovementIs(MovementType::Stall) ? stallHitRange : GetHitRange();
}

int BaseGameController::CurrentCardLevel() const {
    if (GameAppDirector::isLevelUpChalange()) return GameSettings::GetPlayerHigestCardLevel();
    return currentCardModel ? currentCardModel->level : 1;
}

void BaseGameController::CalculateScore() {
    constexpr float DismaySeconds = 1.1f;
    if (MovementSucceeded()) return PlayerHit();
    HitFeedback(BallHitRange::OutOfRange, BallFeedback::NoScore);
    if (auto* face = GetCurrentActorGO()->Get<FaceExpression>()) face->React(Expression::Dismay, DismaySeconds);
    CallRandomMissKick(CurrentMovementIs(MovementType::Juggle));
    PlayerMiss();
    HandleComboHit(BallHitRange::OutOfRange);
}

void BaseGameController::PlayerHit() {
    if (!currentMovement) return;
    const BallHitRange grade = JudgedGrade();
    int points = PointsAtLevel(*currentMovement, CurrentCardLevel());
    // Worked out before CountHit raises comboCount, so a hit is paid at the streak that stood
    // before it.
    int multiplier = MultiplierFor(grade, comboCount, Config());
    HandleComboHit(grade);
    CountHit(grade);
    HandleHitAchievments(grade);
    // A mini-game's result replaces the movement's points and ignores the streak: 40 pays 40 x 1,
    // and the -1 that marks nothing scored pays 0. The exchange clears it, so the next hit is paid
    // normally.
    if (m_miniGameScore != 0) {
        points = std::max(std::exchange(m_miniGameScore, 0), 0);
        multiplier = 1;
    }
    score = points * multiplier;
    scoreCountPlayer += score;
    if (!isReplay) AddToProgress(multiplier);

    InspectorVariables->m_comboFireParticle->SetActive(movementComboPerfectCount > 0 &&
                                                       currentMode != GameMode::Tutorial && !PlaysBehindResults());
    HandleUpdateBadgeUI();
    InspectorVariables->scoreTextDebug->SetText(Format("{0} x{1} ( {2} ) ", points, multiplier, score));
    if (IsSuccess(grade)) HitFeedback(grade, score);
}

/// Moves the streaks on, and sounds the grade.
void BaseGameController::CountHit(BallHitRange grade) {
    // Rises for a hit without a grade too, which then leaves the other streaks as they were.
    ++movementComboCount;
    switch (grade) {
        case BallHitRange::Perfect:
            ++movementComboPerfectCount;
            ++m_perfectsOnSequence;
            if (!isReplay) {
                SoundManager::instance()->comboPitch = comboCount;
                MatchSounds::Play("trick");
            }
            MatchSounds::Play("perfect");
            break;
        case BallHitRange::Excelent:
            ResetComboPerfect();
            ++m_excelentOnSequence;
            if (!isReplay) MatchSounds::Play("trick");
            break;
        case BallHitRange::Good:
            ResetComboPerfect();
            SoundManager::instance()->comboPitch = 0;
            break;
        default: return; // A mini-game hands back without a grade.
    }
    comboCount = StreakAfter(grade, currentMovement->type, comboCount);
}

// In Champion mode this overwrites what PlayerHit worked out: at 50 points per movement and a
// multiplier of 2 the hit is worth 100, and scoreCountPlayer becomes the champion total. Other
// modes keep their score and refresh the challenge bar.
void BaseGameController::AddToProgress(int multiplier) {
    if (currentMode != GameMode::Champion) return UpdatePlayerBar();
    score = multiplier * ChampionManager::ChampionTrick->perMovementPoints;
    championPoints += score;
    scoreCountPlayer = championPoints;
    starsProgressionBar->UpdateProgress(championPoints);
}

// The counters are reset before the badges are redrawn from them. Outside tutorials and replays a
// miss still refreshes the bar, so the rival's points for this movement come in although the
// player gets none.
void BaseGameController::PlayerMiss() {
    comboCount = 0;
    movementComboCount = 0;
    ++m_missOnSequence;
    ResetComboPerfect();
    HandleUpdateBadgeUI();
    InspectorVariables->m_comboFireParticle->SetActive(false);
    ball->ResetBall(false);

    if (currentMode == GameMode::Tutorial && challengeProgressionBar) {
        // A lesson starts over after every miss.
        challengeProgressionBar->ResetProgress();
        scoreCountPlayer = scoreCountChallenger = 0;
        m_currentTotalMovmentIndex = 0;
        m_lastMementoIndex = m_lastSumIndex = -1;
    } else if (!isReplay) {
        UpdatePlayerBar();
    }
    HandleMissAchievments();
}

void BaseGameController::ResetComboPerfect() {
    movementComboPerfectCount = 0;
    m_playerAlreadyMissComboPerfect = true;
}

// A badge stays at 0 while its run is flagged as broken, even when the count behind it climbs
// again after the miss.
void BaseGameController::HandleUpdateBadgeUI() {
    UIController* hud = UIController::instance();
    hud->GamePerfectComboBadge->UpdateBadge(m_playerAlreadyMissComboPerfect ? 0 : movementComboPerfectCount,
                                            TotalTrickMovments);
    hud->GameComboBadge->UpdateBadge(m_missOnSequence > 0 ? 0 : movementComboCount, TotalTrickMovments);
}

// Steps of 30, 50 and 20 bring the rival to 30 at number 0 and to 80 at number 1. A second call
// for the same number, which StallStepByStep can cause, adds nothing, and neither does a number
// beyond the list.
void BaseGameController::SumEnemyScore() {
    if (m_currentTotalMovmentIndex == m_lastSumIndex) return;
    m_lastSumIndex = m_currentTotalMovmentIndex;
    if (m_lastSumIndex < static_cast<int>(m_challengerStepScores.size())) {
        scoreCountChallenger += m_challengerStepScores[m_lastSumIndex];
    }
}

// Returns at once in a match without a challenge bar. With no step scores there is no growing
// rival total to show, so the player's progress is sent alone.
void BaseGameController::UpdatePlayerBar() {
    if (!challengeProgressionBar) return;
    SumEnemyScore();
    if (m_challengerStepScores.empty())
        return challengeProgressionBar->UpdatePlayerProgress(static_cast<float>(scoreCountPlayer));
    challengeProgressionBar->UpdateProgress(scoreCountPlayer, scoreCountChallenger);
}

void BaseGameController::AddMiniGameScoreToSum(int miniGameScore) {
    // Zero would read as "no mini-game", and the movement's own points would pay an idle player better than a poor one.
    constexpr int ScoredNothing = -1;
    // Replaces a score that hasn't been paid yet rather than adding to it; PlayerHit pays it out
    // once.
    m_miniGameScore = miniGameScore > 0 ? miniGameScore : ScoredNothing;
}

void BaseGameController::HitFeedback(BallHitRange grade, int points) {
    if (PlaysBehindResults()) return;
    ball->ballFeedback->HideFeedback();
    ball->ballFeedback->HitFeedbackEffect(grade, points);
}

int BaseGameController::CalculateScore(const TrickList& tricks, const std::vector<int>& mementoList,
                                       int playerCardLevel) const {
    return ScoreRecordedRun(tricks, mementoList, playerCardLevel, Config());
}

std::vector<int> BaseGameController::CalculateScoreByStep(const std::vector<int>& mementoList, int totalScore) {
    return SpreadScore(mementoList, totalScore);
}

} // namespace QovGameLogic
