// The results of the modes that are played alone.

#include "game/modes/results/app_game_status.h"

#include "engine/ui/canvas.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/data/game_settings.h"
#include "game/kit/views/styled_button.h"
#include "game/match/controllers/tournament_game_controller.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/progress/stars_progression.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// The practice level counts from 1 and is held within the list: with three goals, level 5 gives
// the third and level 0 the first. An empty list must return early, since clamp needs its upper
// bound to be no lower than 1; the goal is then 0.
int PracticeGoal() {
    const Json& goals = GameSettings::Config("gameSettings")["practiceAchievements"];
    if (goals.Size() == 0) return 0;
    return goals[std::clamp(GameSettings::user->practiceLevel, 1, static_cast<int>(goals.Size())) - 1].AsInt();
}

} // namespace

// The feedback screen comes before the sending, because a failed SendNewChallenge replaces its
// "SUBMITTED!" with the headline that the results were not sent.
void AppGameStatus::HandleModeChallenge() {
    ConfigSingle();
    HandleShowTricksSingle();
    SetChallengerFeedbackScreen();
    // Tested before isTutorial, since a ticket match has that flag set too and would otherwise be
    // taken for a lesson.
    if (TournamentManager::selectedTournamentInstanceModel) {
        TournamentManager::AddPlayerTournamentScore(m_score);
        // A ticket match runs as a lesson does, and the next challenge must not.
        BaseGameController::isTutorial = false;
    } else if (BaseGameController::isTutorial) {
        // A lesson's score stays on the device, and no challenge is created from it.
        platform::Preferences::SetInt("PlayerChallengePoint", m_score);
    } else {
        SendNewChallenge();
    }
}

void AppGameStatus::HandleTournament() {
    ConfigSingle();
    HandleShowTricksSingle();
    // A tie is a defeat: 50 against 50 ends here, and the score is not sent.
    if (m_score <= TournamentGameController::EnemyScore) return SetChallengerLooseFeedbackScreen();
    SetChallengerFeedbackScreen();
    SendTournamentScore();
}

// Serves challenges and won tournament matches alike. It names no winner, as a challenge sent out
// has no rival's score yet.
void AppGameStatus::SetChallengerFeedbackScreen() {
    ShowHeadline("SUBMITTED!");
    SoundManager::instance()->PlaySound("win");
    ShowPlayer(GameSettings::user->name, m_score);
    StartReplay();
    ShowMenuButtonLater();
}

// Unlike the submitted screen, it starts no replay and shows the menu button at once.
void AppGameStatus::SetChallengerLooseFeedbackScreen() {
    ShowPlayer(GameSettings::user->name, m_score);
    ShowHeadline("DEFEAT");
    ShowParticles(false);
    PlayEndEffect(false);
    menuButton->node().SetActive(true);
}

// The testing results with the trick rows added. HandleModeTesting must run first, as it sets up
// the single layout.
void AppGameStatus::HandleModeTraining() {
    HandleModeTesting();
    HandleShowTricksSingle();
}

void AppGameStatus::HandleModeTesting() {
    ConfigSingle();
    SetTrainingFeedbackScreen();
    menuButton->node().SetActive(true);
    ShowRetryButton();
}

void AppGameStatus::SetTrainingFeedbackScreen() {
    // Meeting the goal exactly is enough.
    const bool reached = m_score >= PracticeGoal();
    ShowHeadline(reached ? "WELL DONE!" : "ALMOST THERE!");
    SetLabelResult(reached);
    ShowPlayer(GameSettings::user->name, m_score);
    ShowRival(Localized("GOAL"), "...");
    PlayEndEffect(true);
    StartReplay();
}

void AppGameStatus::HandleModeChampion() {
    ConfigChampion();
    SetChampionFeedbackScreen();
}

// The whole champion result in one pass: stars, outcome, records, badges, then the ways out and
// the analytics. It needs the layout from ConfigChampion and a ChampionTrick that is set.
void AppGameStatus::SetChampionFeedbackScreen() {
    m_ad = AdSetup{.event = Enums::AdsEventType::After3SessionsOnChampionMode};
    const int stars = ShowChampionStars();
    // The first star's points are the winning line: with a goal of 500, a score of 500 wins and
    // 499 offers the retry.
    const int goal = ChampionManager::ChampionTrick->oneStarPoints;
    const bool won = m_score >= goal;
    ShowHeadline(won ? "WELL DONE!" : "ALMOST THERE!");
    SetLabelResult(won);
    if (won) {
        ShowParticles(true);
        PlayEndEffect(true, true);
        // The continue button is optional, here and where its click is wired below.
        if (continueButton) continueButton->SetActive(true);
    } else {
        ShowRetryButton();
    }
    RecordChampionResult(won);
    const Canvas* const canvas = node().GetInParents<Canvas>();
    // The badges take the order of the canvas that holds the results, or the overlay's order if
    // there is none.
    UIController::instance()->ShowEarnedBadges(canvas ? canvas->order : kit::Order::Overlay);

    ShowPlayer(GameSettings::user->name, m_score);
    ShowRival(Localized("GOAL"), LocalizedDigits(goal));
    StartReplay();
    menuButton->node().SetActive(true);
    // Every way out counts toward the next advert: Retry calls it itself.
    menuButton->wired.Add(this, Bind(this, &AppGameStatus::CallAd));
    if (Button* next = continueButton ? continueButton->Get<Button>() : nullptr)
        next->wired.Add(this, Bind(this, &AppGameStatus::CallAd));
    SendChampionAnalytics(goal, won, stars);
    DailyChallengeController::TaskCompletion({{"Daily_PerfectTaps", m_match->PerfectJungles}});
}

// The star flags come from the match's own bar, which is hidden as the results' stars take over.
int AppGameStatus::ShowChampionStars() {
    StarsProgression& bar = *m_match->starsProgressionBar;
    bar.node().SetActive(false);
    starsParent->SetActive(true);
    const std::array reached{bar.oneStar, bar.twoStars, bar.threeStars};
    int earned = 0;
    for (int star = 0; star < std::ssize(reached); ++star) {
        resultStars[star].SetActive(reached[star]);
        // Keeps the position of the highest star reached and not a tally: flags of true, true,
        // false give 2.
        if (reached[star]) earned = star + 1;
    }
    return earned;
}

} // namespace QovGameLogic
