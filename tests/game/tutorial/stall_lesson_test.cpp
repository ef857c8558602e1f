#include "driver/play/player.h"
#include "engine/ui/slider.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/tutorial/lesson_test.h"

namespace QovGameLogic {
namespace {

/// The stall's lesson, the one match where the balance weighs and its knob shows.
class StallLessonTest : public LessonTest {
protected:
    void OpenStall() {
        TutorialManager::CallTutorial(caller, "Tutorial Stall");
        driver.Until("the stall bar to take taps", [] {
            const StallController* stall = FindComponent<StallController>();
            return stall && stall->TakesTaps();
        });
        ASSERT_NE(FindComponent<StallInputSlider>(), nullptr) << "no balance knob beside the stall bar";
    }

    static BaseGameController& Match() { return *GameManager::Instance(); }
    static StallController& Stall() { return *FindComponent<StallController>(); }
    static Node& Groove() { return *FindComponent<StallInputSlider>()->bar; }
    static Node& Knob() { return *FindComponent<StallInputSlider>()->handle; }
    static float Balance() { return Match().InspectorVariables->forceDirectionSlider->Value(); }

    /// The finger moves from where it is by that many points, over that many frames.
    void Slide(Vec2& finger, float by, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            finger.x += by / static_cast<float>(frames);
            Input::FeedMove(finger);
            driver.Step();
        }
    }
};

TEST_F(StallLessonTest, TheKnobBesideTheBarFollowsAFingerThatPushesTheBalanceAndSpringsBack) {
    ASSERT_NO_FATAL_FAILURE(OpenStall());
    const Bounds2 groove = Groove().WorldBounds();
    EXPECT_FALSE(groove.Overlaps(Stall().bar->Parent()->WorldBounds()));
    const float rest = groove.Centre().x;

    Vec2 finger = groove.Centre();
    Input::FeedPress(finger);
    driver.Step();
    Slide(finger, groove.Size().x * 0.4f, 6);
    EXPECT_NEAR(Knob().Position().x, finger.x, 1);
    const float pushed = Balance();
    EXPECT_GT(pushed, 0);
    // It keeps leaning while the finger holds it there.
    driver.Wait(0.2f);
    EXPECT_GT(Balance(), pushed);

    // Past its end the knob stops, though the finger goes on.
    Slide(finger, groove.Size().x, 4);
    EXPECT_LT(Knob().Position().x, groove.max.x);
    EXPECT_LT(Knob().WorldBounds().max.x, ScreenShape::Width());

    Input::FeedRelease(finger);
    driver.Wait(0.5f);
    EXPECT_NEAR(Knob().Position().x, rest, 12);
    EXPECT_FALSE(StallInputSlider::inputStarted);
}

// A busy phone may take the first frame of a quick drag only once the finger has left the groove: the press began on
// the knob, so the knob is taken all the same.
TEST_F(StallLessonTest, AQuickDragThatLeavesTheGrooveBeforeItsFirstFrameTakesTheKnob) {
    ASSERT_NO_FATAL_FAILURE(OpenStall());
    const Bounds2 groove = Groove().WorldBounds();
    Vec2 finger = groove.Centre();
    Input::FeedPress(finger);
    finger.x = groove.max.x + 20;
    Input::FeedMove(finger);
    driver.Step();
    EXPECT_TRUE(StallInputSlider::inputStarted);
    Slide(finger, 30, 6);
    EXPECT_GT(Balance(), 0);
    Input::FeedRelease(finger);
    driver.Wait(0.5f);
}

TEST_F(StallLessonTest, ATouchThatMissesTheGrooveMovesNoBalance) {
    ASSERT_NO_FATAL_FAILURE(OpenStall());
    const Bounds2 groove = Groove().WorldBounds();
    Vec2 finger{groove.Centre().x, groove.max.y + 40};
    Input::FeedPress(finger);
    driver.Step();
    Slide(finger, groove.Size().x * 0.4f, 6);
    EXPECT_FALSE(StallInputSlider::inputStarted);
    EXPECT_EQ(Balance(), 0);
    Input::FeedRelease(finger);
    driver.Step();
}

TEST_F(StallLessonTest, ATouchOnTheKnobIsNoTapButOneOnTheBarGrades) {
    ASSERT_NO_FATAL_FAILURE(OpenStall());
    driver.TapAt(Groove().WorldBounds().Centre());
    driver.TapAt(Stall().balanceGroove->WorldBounds().min + Vec2{4, 4});
    EXPECT_EQ(Stall().StepsDone(), 0);
    // The first leg rolls from the middle, which grades Good.
    driver.TapAt(Vec2{Stall().bar->Position()});
    EXPECT_EQ(Stall().StepsDone(), 1);
}

} // namespace
} // namespace QovGameLogic
