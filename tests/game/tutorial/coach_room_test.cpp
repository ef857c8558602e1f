#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/tutorial/lesson_test.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic {
namespace {

/// Two lessons of the coach's that lean out over a screen: one that only speaks, and one whose second line points at a
/// button low on the screen, where the coach's words stand at first. Above the button, a list of cards.
class CoachRoomTest : public LessonTest {
protected:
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
        content = parts.content;
        for (int card = 0; card < 8; ++card) kit::Panel(parts.content, {.place = kit::FullWidth(parts.content, 300)});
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

    Ref<Node> low, list, content;
};

TEST_F(CoachRoomTest, AListMakesRoomBelowItForTheCoachAndTakesItBackOnceTheCoachHasGone) {
    const float bottom = list->WorldBounds().min.y;
    Request("Words");
    const float raised = list->WorldBounds().min.y;
    EXPECT_GT(raised, Coach().max.y) << "the list ends above the coach's head";
    for (const Node* card : content->Children()) {
        const Bounds2 box = card->WorldBounds();
        EXPECT_TRUE(box.min.y >= raised - 1 || box.max.y <= raised + 1) << "the list's bottom cuts a card in two";
    }

    Scenes::Unload("Tutorial");
    driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(list->WorldBounds().min.y, bottom);
}

TEST_F(CoachRoomTest, TheCoachStandsClearOfTheButtonOfTheNextLineAlready) {
    Request("Then");
    ASSERT_TRUE(Says("tutorial_01"));
    EXPECT_FALSE(Coach().Overlaps(low->WorldBounds()));
}

} // namespace
} // namespace QovGameLogic
