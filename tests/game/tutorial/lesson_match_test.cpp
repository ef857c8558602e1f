/*
 * Plays the lessons that run inside a match, from the onboarding's first ball to the walk through
 * the juggling lessons. A scripted player of a chosen skill makes the hits and misses, and the
 * tests look at the coach's lines, the match state and the list of played lessons. The stall tests
 * feed a finger directly instead, frame by frame, because they turn on when a press, a drag or a
 * release arrives. Time matters throughout: a line can be closed, and a stall paused again, only
 * after a short rest.
 */
#include "driver/play/player.h"
#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "game/app/edition/app_events_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tutorial/lesson_test.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using driving::Skill;

class LessonMatchTest : public LessonTest {
protected:
    static BaseGameController& Match() { return *GameManager::Instance(); }

    // The player stops as soon as `until` holds. Left empty, it sets no stopping point of its own.
    void Play(Skill skill, std::function<bool()> until = {}) {
        driving::Player(driver, {.skill = skill, .until = until}).Play();
    }
    void Fail() {
        // Stops in the very state of the error, then gives the game one frame to react before a
        // test looks at the outcome.
        Play(Skill::Miss, [] { return Match().currentState == GameState::PlayerError; });
        driver.Step();
    }

    void OpenOnboarding() {
        // The scene takes its controller from this static, so it has to be set before the scene
        // opens.
        GameManager::GameControllerType = GameControllerTypes::OnBoardingTutorial;
        Open("GameScene", LoadMode::Single);
    }

    /// As a player who has been through the first launch.
    static void SkipFirstLaunch() {
        TutorialManager::AddPlayedTutorialList(TutorialManager::GetTutorialStages().front().Tutorials);
        platform::Preferences::SetInt("firstTimePlayer", 0);
    }
};

TEST_F(LessonMatchTest, TheFirstBallWaitsForTheTapAndAMissStartsOver) {
    OpenOnboarding();
    driver.Run("until text TAP!");
    // Twenty seconds without a touch must not count as a miss: the ball waits.
    driver.Wait(20);
    EXPECT_EQ(Match().currentState, GameState::Game);

    Play(Skill::Good, [] { return Match().currentMovementIndex == 2; });
    Fail();
    EXPECT_EQ(Time::Scale(), 1);
    driver.Until(
        "the coach", [] { return Says("tutorial_02"); }, 1);
    driver.Run("until text TAP!");
    EXPECT_EQ(Match().currentMovementIndex, 0);

    Play(Skill::Human);
    EXPECT_EQ(Match().comboCount, Match().TotalTrickMovments);
    // All the hits are made, but the lesson counts as played only after the coach's words have
    // been passed.
    EXPECT_FALSE(Played("Tutorial Perfect Jungle"));
    GoOn();
    driver.Run("until scene InitialCosmeticSettings");
    EXPECT_TRUE(Played("Tutorial Head  Juggle") && Played("Tutorial Perfect Jungle"));
}

TEST_F(LessonMatchTest, TheOnboardingSurvivesACurveThatStopsEarlyAndAStarWithoutAName) {
    AppEventsController::Settings().SpectacleActor = ActorList::Default;
    OpenOnboarding();
    // The last key is at 0.9 instead of 1, so the end of the curve's usual range has no key. The
    // actor set above is the one whose name is shown after the win.
    FindComponent<TutorialBehaviour>()->PerfectCurve = {{0, 1}, {0.9f, 0}};
    Play(Skill::Perfect);
    EXPECT_TRUE(driving::Screen::ShowsText("Even Default"));
}

class SkillLessonTest : public LessonMatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(SkillLessonTest, EveryErrorIsExplainedAndTheWinCountsAsALevelUpChallenge) {
    const std::string lesson = GetParam();
    SkipFirstLaunch();
    TutorialManager::CallTutorial(caller, lesson);
    for (int attempt = 0; attempt < 4; ++attempt) {
        Fail();
        // Which error a miss gives isn't fixed, so the first line of any of the three explanations
        // will do.
        ASSERT_TRUE(Says("Tutorial Stall Range Dialog 1 - 0") || Says("Tutorial Swipe Path Dialog 1 - 0") ||
                    Says("Tutorial Swipe Time Dialog 1 - 0"));
        // Some read at leisure, some tap at once.
        driver.Wait(static_cast<float>(attempt));
    }
    // Four explained misses must leave the lesson open; only the win below marks it as played.
    EXPECT_FALSE(Played(lesson));

    Play(Skill::Perfect);
    EXPECT_TRUE(Says(lesson + " Success 0"));
    EXPECT_TRUE(Played(lesson));
    EXPECT_EQ(CharacterProgressManager::state, CharacterProgressState::ChallengeWin);
    GoOn();
    driver.Run("until scene MainMenu");
    EXPECT_FALSE(TutorialManager::isActive);
}

INSTANTIATE_TEST_SUITE_P(Lessons, SkillLessonTest, testing::Values("Tutorial Swipe", "Tutorial Stall"));

TEST_F(LessonMatchTest, OneErrorMessageAfterAnotherCanBeClosed) {
    TutorialManager::CallTutorial(caller, "Tutorial Swipe", {}, false);
    driver.Wait(1);
    for (const ErrorType error : {ErrorType::EarlyTap, ErrorType::LateTap}) {
        TutorialManager::manager->InjectErrorMessage(error);
        // The second message comes after the first has set this flag, so showing a message has to
        // clear it again.
        EXPECT_FALSE(TutorialManager::manager->errorMessageClosed);
        GoOn();
        EXPECT_TRUE(TutorialManager::manager->errorMessageClosed);
    }
}

TEST_F(LessonMatchTest, AStallIsPausedForItsHintAndCanBePausedAgainAfterARest) {
    TutorialManager::CallTutorial(caller, "Tutorial Stall");
    driver.Run("until scene StallUI");
    TutorialManager& manager = *TutorialManager::manager;
    manager.PauseStall();
    driver.Step();
    EXPECT_TRUE(Match().stallPaused && Says("Tutorial Stall Dialog 1 - 1"));

    manager.ResumeStall();
    // Straight after the resume a pause is refused, so the stall runs on; after 0.2 seconds the
    // same call works.
    manager.PauseStall();
    EXPECT_FALSE(Match().stallPaused);
    driver.Wait(0.2f);
    manager.PauseStall();
    EXPECT_TRUE(Match().stallPaused);
}

TEST_F(LessonMatchTest, ABalancePushedTooFarHoldsTheStallUntilTheFingerDragsItBack) {
    TutorialManager::CallTutorial(caller, "Tutorial Stall");
    driver.Until("the stall bar", [] {
        const StallController* stall = FindComponent<StallController>();
        return stall && stall->TakesTaps();
    });
    const StallController& stall = *FindComponent<StallController>();
    const Bounds2 groove = FindComponent<StallInputSlider>()->bar->WorldBounds();
    Vec2 finger = groove.Centre();
    Input::FeedPress(finger);
    driver.Step();
    // Read after the press has been taken in, so a step made by the press itself isn't mistaken
    // for one made during the pause.
    const int steps = stall.StepsDone();
    for (int frame = 0; frame < 120 && !Match().stallPaused; ++frame) {
        // Four points a frame towards the right end, stopping 2 short of it so the finger stays on
        // the bar. The frame limit ends the loop if the stall never pauses, and the check after it
        // then fails.
        finger.x = std::min(finger.x + 4, groove.max.x - 2);
        Input::FeedMove(finger);
        driver.Step();
    }
    ASSERT_TRUE(Match().stallPaused);
    const Node& hand = *Match().InspectorVariables->TutorialHand;
    EXPECT_TRUE(hand.IsActive() && hand.Get<Animator>()->CurrentState().name == "Tutorial Stall Left");
    EXPECT_TRUE(groove.Contains(Vec2{hand.Position()}));
    // The finger comes down onto the knob from above, whole on the screen, and the bar's own hint to tap is gone.
    const Bounds2 drawn = hand.FindChild("TappingHand")->FindChild("Hand")->WorldBounds();
    EXPECT_GT(drawn.min.y, groove.min.y);
    EXPECT_LT(drawn.max.y, ScreenShape::Height());
    EXPECT_FALSE(stall.m_tutorialHand->IsActive());
    EXPECT_TRUE(Says("Tutorial Stall Dialog 1 - 1"));
    const float ballAt = stall.ball->X();
    driver.Wait(1);
    // A key taps the bar as a touch does.
    driver.PressKey(Key::Space);
    EXPECT_EQ(stall.ball->X(), ballAt);
    EXPECT_EQ(stall.StepsDone(), steps);

    // A small drag back is enough to let the stall go on, and the balance restarts from 0 instead
    // of from where it was pushed.
    finger.x -= 6;
    Input::FeedMove(finger);
    driver.Step();
    EXPECT_FALSE(Match().stallPaused || hand.IsActive());
    EXPECT_EQ(Match().InspectorVariables->forceDirectionSlider->Value(), 0);
    Input::FeedRelease(finger);
    driver.Wait(0.5f);
    EXPECT_NE(stall.ball->X(), ballAt);
}

TEST_F(LessonMatchTest, EachLineOfTheStallLessonComesAtItsMomentAndStaysUntilALaterTouch) {
    TutorialManager::CallTutorial(caller, "Tutorial Stall");
    const auto rolls = [] {
        const StallController* stall = FindComponent<StallController>();
        return stall && stall->TakesTaps();
    };
    driver.Until("the stall bar", rolls);
    // The opening line stays while it is read, and the bar's line waits for it.
    EXPECT_TRUE(Says("Tutorial Stall Intro 0"));
    EXPECT_FALSE(Says("Tutorial Stall Dialog 1 - 0"));
    GoOn();
    driver.Until(
        "the bar's line", [] { return Says("Tutorial Stall Dialog 1 - 0"); }, 2);
    // Too soon to close it.
    const Bounds2 groove = FindComponent<StallInputSlider>()->bar->WorldBounds();
    // The line has only just appeared, so this tap is ignored; the wait after it carries the test
    // past that moment.
    driver.TapAt(groove.Centre());
    EXPECT_TRUE(Says("Tutorial Stall Dialog 1 - 0"));
    driver.Wait(0.6f);

    // A finger put down while the line stands pushes the balance too far, and the line that holds the stall takes
    // the bar's place, closed by no tap.
    Vec2 finger = groove.Centre();
    Input::FeedPress(finger);
    driver.Step();
    for (int frame = 0; frame < 120 && !Match().stallPaused; ++frame) {
        finger.x = std::min(finger.x + 4, groove.max.x - 2);
        Input::FeedMove(finger);
        driver.Step();
    }
    ASSERT_TRUE(Match().stallPaused);
    EXPECT_TRUE(Says("Tutorial Stall Dialog 1 - 1"));
    // Lifting the finger neither resumes the stall nor closes the line, since only a drag back
    // does.
    Input::FeedRelease(finger);
    driver.Wait(0.5f);
    EXPECT_TRUE(Match().stallPaused && Says("Tutorial Stall Dialog 1 - 1"));

    // The finger that brings it back does not close the praise when it lifts; a later touch does.
    Input::FeedPress(finger);
    driver.Step();
    finger.x -= 8;
    Input::FeedMove(finger);
    driver.Step();
    ASSERT_FALSE(Match().stallPaused);
    driver.Step();
    EXPECT_TRUE(Says("Tutorial Stall Dialog 2 - 0"));
    // Held on past the moment the line can be closed, as the balance leans the other way.
    driver.Wait(0.4f);
    // The finger is still held, and the balance now leans to the negative side without causing
    // another pause.
    EXPECT_FALSE(Match().stallPaused);
    EXPECT_LT(Match().InspectorVariables->forceDirectionSlider->Value(), 0);
    Input::FeedRelease(finger);
    driver.Wait(0.1f);
    EXPECT_TRUE(Says("Tutorial Stall Dialog 2 - 0"));
    // A press that begins while the praise is up closes it, unlike the release above, whose press
    // came before the line.
    driver.TapAt(groove.Centre());
    EXPECT_FALSE(Says("Tutorial Stall Dialog 2 - 0"));
    EXPECT_FALSE(TutorialManager::manager->CurrentTutorialModal->InfoPanel->IsActiveInHierarchy());
}

TEST_F(LessonMatchTest, TheWalkPlaysTheJugglingLessonsInOneMatch) {
    TutorialManager::autoInit = true;
    Open("Tutorial", LoadMode::Single);
    // The assertion inside needs a function that returns nothing, and a failure leaves only this
    // lambda, not the whole test.
    const auto win = [this](const std::string& lesson) {
        driver.Until(lesson, [&] { return TutorialManager::manager->currentTutorial->name == lesson; });
        // Stops once the lesson is marked as played, so the next one is still to come in the same
        // match and the counters can be read from it.
        Play(Skill::Perfect, [&] { return Played(lesson); });
        ASSERT_TRUE(Says(lesson + " Success 0"));
        GoOn();
    };
    win("Tutorial One Side Juggle");
    EXPECT_EQ(Match().RegularJungles, 3);
    win("Tutorial Two Side Juggle");
    EXPECT_EQ(Match().ExcelenteJungles, 3);
    win("Tutorial Head  Juggle");
    win("Tutorial Perfect Jungle");
    driver.Run("until scene InitialCosmeticSettings");
}

} // namespace
} // namespace QovGameLogic
