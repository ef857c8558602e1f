/*
 * Plays the deck named by GameAppDirector as a lesson, asking TutorialBehaviour's static helpers
 * which actor performs and which grade a hit earns. The deck is loaded once at the start and again
 * when the next lesson joins the running match. A miss restarts the try and reports a failure. A
 * finished deck either reloads the scene in another challenge mode or passes through the
 * guidance's finish handler to the success steps, which report the result and celebrate.
 */
#include "game/tutorial/match/stall_swipe_base_tutorial.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/game_app_director.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/deck_data.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/ui/analytics/analytics_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// The confetti and the text hang under one root, so destroying it after four seconds removes them
// together.
void AddLevelUpText(Node& parent) {
    constexpr float Seconds = 4;
    Node& root = parent.AddChild("LevelUpText");
    AddCanvas(root, kit::Order::Tutorial + 1);
    kit::Confetti(root, {.place = Place::TopBand(0, 1100)});
    Node& text = kit::Hero(root, {.place = Place::Top(150, 960, 200), .key = "LessonLevelUp", .size = 160}).node();
    kit::Enter(text, kit::Entrance::Burst);
    kit::Bob(text);
    root.DestroyAfter(Seconds);
}

} // namespace

void StallSwipeBaseTutorial::StartLesson() {
    inputController->canPerformInput = false;
    // GetCorrectActor finds the lesson through the match's manager, so this is set before the deck
    // is loaded.
    tutorialManager = TutorialManager::manager;
    LoadDeck();
}

void StallSwipeBaseTutorial::LoadDeck() {
    currentDeck = DeckData::LoadDeckByName(GameAppDirector::DeckName());
    // Without a deck the list is empty and the loop below does nothing.
    trickList = currentDeck ? TrickData::LoadOnDemandTrickList(currentDeck->trickIdList) : TrickList{};
    for (const TrickPtr& trick : trickList) {
        // The spectacle's actor comes first; GetCorrectActor then changes the trick's actor only
        // in the four juggling lessons.
        if (AppEventsController::SpectacleMode()) trick->actor = AppEventsController::Settings().SpectacleActor;
        TutorialBehaviour::GetCorrectActor(trick->actor);
    }
}

void StallSwipeBaseTutorial::SetTutorialDeck() {
    // A request brings a manager of its own.
    tutorialManager = TutorialManager::manager;
    LoadDeck();
    InitializeAndSetTrickMovment();
    UIController::instance()->UpdateTrickCards();
    // Told last, since HandleChangeTutorial looks up the new lesson through the manager taken
    // above.
    if (m_gameTutorialCare) m_gameTutorialCare->HandleChangeTutorial();
}

ActorList StallSwipeBaseTutorial::Performer() const {
    ActorList star = ActorList::Default;
    TutorialBehaviour::GetCorrectActor(star);
    return star;
}

void StallSwipeBaseTutorial::Update() {
    LessonController::Update();
    // Only the first try kicks off by itself.
    const bool waits =
        currentState == GameState::WaitingForPlayer && ball->isReadToStart && inputController->canPerformInput;
    UIController::instance()->startFrame->SetActive(m_hasFailed && waits);
}

void StallSwipeBaseTutorial::PlayTutorialTwoSideJuggle() {
    // Despite the method's name this is the OneSideJuggle state, in which the hand shows a tap.
    constexpr float DelaySeconds = 2;
    m_gameTutorialCare->PlayHand(Lessons::OneSideJuggle, DelaySeconds);
}

// The base grades the timing first, and the lesson may then replace that grade: in OneSideJuggle
// it becomes Good, while in the stall lesson it passes through unchanged.
BallHitRange StallSwipeBaseTutorial::GetHitRange() {
    BallHitRange range = LessonController::GetHitRange();
    TutorialBehaviour::GetSpecialHitRange(range);
    return range;
}

void StallSwipeBaseTutorial::Report(bool success) {
    if (tutorialManager)
        StartRoutine(tutorialManager->Result(success ? TutorialResult::Success : TutorialResult::Failure));
}

void StallSwipeBaseTutorial::HandlePlayerErrorOnEndMovment() {
    m_hasFailed = true;
    StartOver();
    Report(false);
}

// While the ball is in the air this returns with the state unchanged, so it has to be called again
// until the ball lands. The rematch branch above that check does not wait for the ground.
void StallSwipeBaseTutorial::FinishedState() {
    UIController::instance()->HidePreGameReplayUI();
    UIController::instance()->HidePauseButton();
    if (currentMode == GameMode::Challenge && TutorialManager::IsTutorialAlreadyPlayed("TutorialRivalRematch7")) {
        // Stored before the scene is reloaded, because this controller's score does not outlast
        // the scene.
        platform::Preferences::SetInt("PlayerChallengePoint", scoreCountPlayer);
        return ReloadAs(GameMode::SeeingChallengeResult);
    }
    if (!ball->onGround) return;
    if (currentMode == GameMode::ShowingChallenge) return ReloadAs(GameMode::ChallengeReceived);
    currentState = GameState::NoEvent;
    // The handler calls back before it returns, after its own achievements and score display, so
    // Succeed has the last word on the interface.
    m_gameTutorialCare->HandleFinishTutorial([this] { Succeed(); });
}

void StallSwipeBaseTutorial::ReloadAs(GameMode mode) {
    GameAppDirector::currentModeToSet = mode;
    HandleStopCallingFinishedState();
    LoadingController::AnimationIn("GameScene");
}

void StallSwipeBaseTutorial::Succeed() {
    Report(true);
    // With input off, Update keeps the start frame hidden even after an earlier miss, although the
    // state below is WaitingForPlayer.
    inputController->canPerformInput = false;
    currentState = GameState::WaitingForPlayer;
    ball->RestartBall();

    UIController::instance()->inGameScore->SetActive(false);
    AddLevelUpText(node());
    CharacterProgressManager::state = CharacterProgressState::ChallengeWin;
    AnalyticsController::OnBoardEvent("LevelUp", "28", ToText(GameSettings::user->level()));
    if (AchievmentManager* achievements = AchievmentManager::Instance()) {
        achievements->UnlockAchievment(AchievmentManager::Achievments::WinQovStar, 0);
    }
}

} // namespace QovGameLogic
