#include "game/ui/modals/modal_message_controller.h"

#include "game/tutorial/lesson_test.h"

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
    Time::SetScale(0);
    GoOn();
    EXPECT_TRUE(driving::Screen::ShowsText("As it stands"));
    driver.Wait(1.5f);
    EXPECT_FALSE(Coach::IsVisible());
}

} // namespace
} // namespace QovGameLogic
