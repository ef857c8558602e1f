#include "driver/screen_faults.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/tutorial/lesson_test.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic {
namespace {

/// Two lessons of the coach's that lean out over a screen: one that only speaks, and one whose second line points at a
/// button low on the screen, where the coach's words stand at first. Above the button, a list of cards with a title and
/// a button each, all held by a group that draws nothing and places them itself, that runs on under the coach.
class CoachRoomTest : public LessonTest {
protected:
    static constexpr float CardHeight = 350, Gap = 24;

    void SetUp() override {
        LessonTest::SetUp();
        for (const char* name : {"Words", "Then"}) {
            auto lesson = std::make_shared<TutorialData>(
                TutorialData{.mode = TutorialMode::Other, .ModalType = TutorialModalType::Interstitial, .name = name});
            lesson->AddDialogItem({.dialogLines = {"tutorial_01"}});
            if (lesson->name == "Then")
                lesson->AddDialogItem({.dialogLines = {"tutorial_02"}, .dialogButtonList = {"Low"}});
            TutorialManager::AddToTutorialList(lesson);
        }

        Node& screen = kit::Screen(Scenes::Active());
        low = kit::Button(screen, {.name = "Low", .place = Place::Bottom(300, 300, 100)}).node();
        const kit::ScrollParts parts = kit::ScrollList(screen, {.place = Place::Fill(0, 160, 0, 0)});
        list = parts.view.node();
        constexpr int Cards = 8;
        Node& group = parts.content.AddChild("Cards", kit::FullWidth(parts.content, Cards * (CardHeight + Gap)));
        for (int index = 0; index < Cards; ++index) {
            Node& card = kit::Panel(group, {.place = Place::Top(index * (CardHeight + Gap), 1000, CardHeight)});
            titles.emplace_back(kit::Title(card, {.place = Place::Top(20, 900, 90), .text = "CUP"}).node());
            buttons.emplace_back(kit::Button(card, {.place = Place::Bottom(20, 300, 100)}).node());
        }
        driver.Wait(0.2f);
    }

    void Request(const std::string& lesson) {
        TutorialManager::CallTutorial(caller, lesson);
        // Past the entrance of the coach's words.
        driver.Wait(1);
    }

    static Bounds2 Coach() {
        const Ref<TutorialUI> view =
            TutorialUI::OfKind(TutorialManager::manager->m_tutorialModalType, TutorialModalType::Interstitial);
        return view->DialogArea->WorldBounds();
    }

    Ref<Node> low, list;
    std::vector<Ref<Node>> titles, buttons;
};

TEST_F(CoachRoomTest, AListStaysWholeUnderTheCoachAndScrollsOnUntilItsLastCardStandsAboveTheCoach) {
    const float bottom = list->WorldBounds().min.y;
    ScrollView& scroller = *list->Get<ScrollView>();
    const auto toTheEnd = [&] {
        scroller.ScrollBy({0, 10 * CardHeight});
        driver.Wait(0.2f);
        return buttons.back()->Parent()->WorldBounds().min.y;
    };
    const float lastCardAtTheEnd = toTheEnd();
    Request("Words");
    EXPECT_FLOAT_EQ(list->WorldBounds().min.y, bottom) << "the list goes on under the coach";
    EXPECT_GT(toTheEnd(), Coach().max.y) << "the last card comes up above the coach's head";

    Scenes::Unload("Tutorial");
    driver.Wait(1);
    EXPECT_NEAR(buttons.back()->Parent()->WorldBounds().min.y, lastCardAtTheEnd, 1)
        << "the list goes back to its end once the coach has gone";
}

TEST_F(CoachRoomTest, TheCoachStandsClearOfTheButtonOfTheNextLineAlready) {
    Request("Then");
    ASSERT_TRUE(Says("tutorial_01"));
    EXPECT_FALSE(Coach().Overlaps(low->WorldBounds()));
}

TEST_F(CoachRoomTest, TheButtonThatTheCoachPointsAtStaysLitOutOfTheCoachsShade) {
    Request("Then");
    GoOn();
    driver.Wait(1);
    ASSERT_TRUE(Says("tutorial_02"));
    EXPECT_THAT(driving::ScreenFaults::UnderTheCoach(), testing::IsEmpty());
}

} // namespace
} // namespace QovGameLogic
