/*
 * Drives the coach's message window and the alert box as a player would, by waiting, tapping and
 * reading the texts on the screen. The two kinds of window share that screen, so the tests check
 * which one shows first, what becomes of the one that waits, and that IsVisible already counts a
 * waiting coach window. A wait comes between most calls and the look at the screen, since a window
 * may still be loading when its call returns.
 */
#include "game/ui/modals/modal_message_controller.h"

#include "engine/ui/button.h"
#include "game/tutorial/lesson_test.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/alerts/alert_view.h"

namespace QovGameLogic {
namespace {

using ModalMessageTest = LessonTest;
using Coach = ModalMessageController;

TEST_F(ModalMessageTest, ALoadUnderWayShowsTheLatestMessage) {
    int taps = 0;
    Coach::ShowMessage({.Message = "tutorial_01"});
    Coach::ShowMessage({.CoachSpriteName = "newCoach_Hulmar",
                        .ButtonText = "My turn",
                        .Message = "tutorial_06",
                        .Callback = [&] { ++taps; },
                        .CloseOnClick = true,
                        .ModalType = TutorialModalType::Interstitial});
    EXPECT_TRUE(Coach::IsVisible());
    driver.Wait(0.5f);
    // The matcher wants exactly these three texts, so anything left of tutorial_01 fails it.
    // Hulmar comes from the sprite name newCoach_Hulmar, as no other name is passed.
    EXPECT_THAT(driving::Screen::Texts(), testing::UnorderedElementsAre("Hulmar", Localized("tutorial_06"), "My turn"));
    GoOn();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Coach::IsVisible());
}

TEST_F(ModalMessageTest, AMessageRightAfterAHideIsShownAndClosesOnRealTime) {
    Coach::ShowMessage({.Message = "tutorial_01"});
    Settle();
    Coach::Hide();
    Coach::ShowMessage({.Message = "As it stands", .CloseOnTime = 2, .MustUseMessageTextWithoutLocalize = true});
    // With game time stopped, a countdown of 2 on scaled time would never run out; only one on
    // real time can close the window.
    Time::SetScale(0);
    GoOn();
    EXPECT_TRUE(driving::Screen::ShowsText("As it stands"));
    driver.Wait(1.5f);
    EXPECT_FALSE(Coach::IsVisible());
}

TEST_F(ModalMessageTest, TheCoachsWindowAndAnAlertTakeTurns) {
    Coach::ShowInterstitial("OK", "tutorial_06");
    driver.Wait(0.5f);
    bool answered = false;
    EXPECT_TRUE(AlertBox::Alert("Lost", "Try again", AlertBox::ALERT_OK, [&] { answered = true; }));
    driver.Wait(1);
    EXPECT_FALSE(driving::Screen::ShowsText("Try again")) << "the alert waits for the coach's window to close";
    EXPECT_FALSE(AlertBox::Alert("Other", "Text")) << "and counts as open meanwhile";
    GoOn();
    driver.Wait(0.5f);
    ASSERT_TRUE(driving::Screen::ShowsText("Try again"));

    Coach::ShowInterstitial("OK", "tutorial_01");
    driver.Wait(0.5f);
    EXPECT_FALSE(Says("tutorial_01")) << "the coach's next window waits for the alert";
    EXPECT_TRUE(Coach::IsVisible());
    FindComponent<AlertView>()->ok->Click();
    driver.Wait(0.5f);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Says("tutorial_01"));
}

// A window that waits for an alert belongs to the screen it was asked for on: when the alert's answer replaces that
// screen, the window goes with it rather than turn up on a screen it says nothing about.
TEST_F(ModalMessageTest, AWindowThatWaitsForAnAlertGoesWithTheScreenThatTheAlertsAnswerReplaces) {
    AlertBox::Alert("Lost", "Try again", AlertBox::ALERT_OK, [] { Scenes::Load("CleanScene"); });
    driver.Wait(0.5f);
    Coach::ShowInterstitial("OK", "tutorial_01");
    driver.Wait(0.5f);
    ASSERT_FALSE(Says("tutorial_01"));
    // This tap answers the alert, which loads CleanScene; the two seconds after it give a
    // surviving window time to turn up.
    driver.Tap("BotaoOk");
    driver.Wait(2);
    EXPECT_FALSE(Says("tutorial_01"));
    EXPECT_FALSE(Coach::IsVisible());
}

} // namespace
} // namespace QovGameLogic
