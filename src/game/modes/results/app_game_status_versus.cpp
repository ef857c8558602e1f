// The results of the modes with a rival.

#include "game/match/game_app_director.h"
#include "game/modes/results/app_game_status.h"
#include "game/ui/localization/localization_manager.h"

#include "game/app/edition/app_events_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/views/bar_view.h"
#include "game/kit/views/styled_button.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

using Enums::ResultTypes;

// The outcome is seen from the first score, so callers must pass the player's own first: 30
// against 20 is a win, 20 against 30 a loss.
ResultTypes Compare(int ownScore, int rivalScore) {
    if (ownScore == rivalScore) return ResultTypes::Draw;
    return ownScore > rivalScore ? ResultTypes::Win : ResultTypes::Loss;
}

// For answers only, where the player is the challenged side; a loss therefore becomes
// ChallengerWon.
int StatusOfAnswer(ResultTypes result) {
    if (result == ResultTypes::Draw) return Challenge::Draw;
    return result == ResultTypes::Win ? Challenge::ChallengedWon : Challenge::ChallengerWon;
}

} // namespace

// The player was the challenger here, so the own score is the one stored in the challenge and not
// m_score.
void AppGameStatus::HandleSeeingChallengeResult() {
    ConfigVersus();
    // SetChallengerResultsFeedbackScreen dereferences challenged, as does the comparison below, so
    // it must hold a value even if the challenge came without one.
    if (!m_json.challenged) m_json.challenged.emplace();
    const ResultTypes result = Compare(m_json.challenger.score, m_json.challenged->score);
    SetChallengerResultsFeedbackScreen(result);
    // A lesson's rematch leaves here, before anything is marked as read or counted in the
    // statistics.
    if (BaseGameController::isTutorial) return FinishRivalRematch(result == ResultTypes::Win);

    MarkAsRead();
    HandleFinishChallengeServices(result, m_json.challenger.score, false);
    if (result == ResultTypes::Win) DailyChallengeController::TaskCompletion({{"Daily_WinChallenge", 1}});
}

void AppGameStatus::SetChallengerResultsFeedbackScreen(ResultTypes result) {
    // Copies, because the levels are cleared below for the trick rows while m_json keeps its own.
    PlayerChallenge own = m_json.challenger, rival = *m_json.challenged;
    ShowVersusOutcome(result);
    ShowPlayer(own.name, own.score);
    ShowRival(rival.name, LocalizedDigits(rival.score));
    menuButton->node().SetActive(true);
    if (BaseGameController::isTutorial) return versusModeResults->SetActive(true);
    own.tricklevel.clear();
    rival.tricklevel.clear();
    HandleShowTricksMultiplayer(TrickData::LoadOnDemandTrickList(m_json.tricklist), own, rival);
}

// A win offers only the menu, a loss only the retry. After a loss isTutorial stays set, so the
// match played again is still a lesson.
void AppGameStatus::FinishRivalRematch(bool won) {
    if (won) BaseGameController::isTutorial = false;
    menuButton->node().SetActive(won);
    retryButton->SetActive(!won);
    TutorialManager::SimpleResult(won ? TutorialResult::Success : TutorialResult::Failure, "Tutorial RivalRematch");
    // The step is read before the Tutorial scene is unloaded below; without a TutorialManager the
    // event is left out.
    if (const TutorialManager* lessons = FindComponent<TutorialManager>()) {
        AnalyticsController::CustomEvent("progression", "tutorialLevelEnd", {{"tutorialStep", lessons->level}});
    }
    Scenes::Unload("Tutorial");
}

// Chooses one ending out of four. The lesson is tested first, then a star's level-up, then the
// player's, and what remains is a quick challenge, the only ending that sends an answer.
void AppGameStatus::HandleChallengeReceived() {
    ConfigVersus();
    const ResultTypes result = Compare(m_score, m_json.challenger.score);
    const bool won = result == ResultTypes::Win;
    SetChallengedFeedbackScreen(result);
    if (BaseGameController::isTutorial || !TutorialManager::IsTutorialAlreadyPlayed("Tutorial RivalChallenge")) {
        return FinishRivalChallenge(won);
    }

    DailyChallengeController::TaskCompletion({{"Daily_PerfectTaps", m_match->PerfectJungles}});
    if (CharacterProgressManager::cardToLevelUp) {
        FinishStarLevelUp(won);
    } else if (GameAppDirector::isLevelUpChalange()) {
        FinishPlayerLevelUp(won);
    } else {
        FinishQuickChallenge(result);
    }
}

void AppGameStatus::SetChallengedFeedbackScreen(ResultTypes result) {
    using Enums::AdsEventType;
    const Profile& user = *GameSettings::user;
    // A draw takes the same advert event as a loss.
    m_ad = AdSetup{.event = result == ResultTypes::Win ? AdsEventType::After5SessionsOnCarrerMode
                                                       : AdsEventType::AfterLoseChallenge};
    ShowVersusOutcome(result);
    ShowPlayer(user.name, m_score);
    ShowRival(m_json.challenger.name, LocalizedDigits(m_json.challenger.score));
    if (BaseGameController::isTutorial || GameAppDirector::isLevelUpChalange()) {
        versusModeResults->SetActive(true);
    } else {
        // Carries no trick levels, only what the results need of the run just played.
        const PlayerChallenge own{.name = user.name, .avatar = user.AvatarUrl, .mementos = m_grades, .score = m_score};
        HandleShowTricksMultiplayer(m_match->trickList, own, m_json.challenger);
    }
    StartReplay();
    ShowMenuButtonLater();
}

// Clears the lesson flag whatever the outcome, and sends no answer to the service. A loss just
// hides the experience bar.
void AppGameStatus::FinishRivalChallenge(bool won) {
    BaseGameController::isTutorial = false;
    if (!won) return progressionBar->node().SetActive(false);
    TutorialManager::SimpleResult(TutorialResult::Success, "Tutorial RivalChallenge");
    // Sets the starting point: AnimateExperience runs from the value shown last, so the bar fills
    // from 0 up to the player's experience.
    ShowExperience(0);
    AnimateExperience(static_cast<float>(GameSettings::user->xp()));
}

// The caller has checked that cardToLevelUp is set, which the dereference below relies on. The
// state records the outcome for the star's progress, and the experience bar stays only after a
// loss.
void AppGameStatus::FinishStarLevelUp(bool won) {
    using Status = AnalyticsController::GAProgressionStatus;
    CharacterProgressManager::state =
        won ? CharacterProgressState::CardLevelUpChallengeWin : CharacterProgressState::CardLevelUpChallengeLost;
    progressionBar->node().SetActive(!won);
    const CardModel& card = *CharacterProgressManager::cardToLevelUp;
    AnalyticsController::ProgressionEvent(won ? Status::Complete : Status::Fail, "Crack:LevelUp:" + card.trick->name,
                                          card.level, false);
}

// The bar is hidden for both outcomes. A loss reports its counters and returns, leaving the
// progress state as it was; only a win goes on to set ChallengeWin and show the text.
void AppGameStatus::FinishPlayerLevelUp(bool won) {
    const int level = GameSettings::user->level();
    progressionBar->node().SetActive(false);
    if (!won) {
        AnalyticsController::CustomEvent("progression", "playerLevelUpFailed",
                                         WithCounters({{"level", level}, {"score", ToText(m_score)}}));
        AnalyticsController::CustomBusinessEvent("playerLevelUpFailed", ToText(level));
        return;
    }
    levelUpText->SetActive(true);
    CharacterProgressManager::state = CharacterProgressState::ChallengeWin;
    AnalyticsController::OnBoardEvent("LevelUp", "28", ToText(level));
    if (auto* achievements = AchievmentManager::Instance()) {
        achievements->UnlockAchievment(AchievmentManager::Achievments::WinQovStar, 100);
    }
}

void AppGameStatus::FinishQuickChallenge(ResultTypes result) {
    const bool won = result == ResultTypes::Win;
    // Built before the outcome is acted on, so the same answer can be either sent now or held for
    // later.
    const Challenge answer = GenerateChallengedObject(StatusOfAnswer(result));
    if (!won && !AppEventsController::Settings().DisableAds) {
        if (!AppEventsController::DisableMonetization()) AdvertisingController::instance()->CallInterstitialAd({}, {});
        // The button looks at CanUseRetry as it appears, so it comes first.
        retryAdsButton->SetActive(true);
    }
    // A draw may be retried as well as a loss. The exchange uses the chance up, so the next match
    // without a win is answered at once unless something grants the chance again. While the answer
    // is held, statistics and streak wait with it, and BackAfterLoss settles them all.
    if (!won && std::exchange(Constants::CanUseRetry, false)) {
        m_challengeObj = answer;
        return;
    }
    AnswerChallengeReceived(answer);
    if (won) DailyChallengeController::TaskCompletion({{"Daily_WinChallenge", 1}});
    HandleFinishChallengeServices(result, m_score, true);
    // A loss has had its advert above.
    if (won && !AppEventsController::DisableMonetization())
        menuButton->wired.Add(this, Bind(this, &AppGameStatus::CallAd));
}

// The exchange empties the held answer first, so a second call finds nothing and the result is
// sent and counted once. With no retry on offer it does nothing.
void AppGameStatus::BackAfterLoss() {
    const std::optional<Challenge> answer = std::exchange(m_challengeObj, std::nullopt);
    if (!answer) return;
    AnswerChallengeReceived(*answer);
    // A win is never held back, so the status can only mean a draw or a loss.
    HandleFinishChallengeServices(answer->status == Challenge::Draw ? ResultTypes::Draw : ResultTypes::Loss, m_score,
                                  true);
}

} // namespace QovGameLogic
