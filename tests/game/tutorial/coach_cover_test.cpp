#include "driver/screen_faults.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/kit/views/list_gives_way.h"
#include "game/tutorial/lesson_test.h"

namespace QovGameLogic {
namespace {

using driving::ScreenFaults::UnderTheCoach;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A list of cards under a lesson, each card with its title at its top and left-aligned, the list standing still
/// where the coach comes: what the coach covers of it is for the check alone to find.
class CoachCoverTest : public LessonTest {
protected:
    static constexpr float CardHeight = 300;

    void SetUp() override {
        LessonTest::SetUp();
        auto words = std::make_shared<TutorialData>(
            TutorialData{.mode = TutorialMode::Other, .ModalType = TutorialModalType::Interstitial, .name = "Words"});
        words->AddDialogItem({.dialogLines = {"tutorial_01"}});
        words->AddDialogItem({.dialogLines = {"tutorial_02"}, .dialogButtonList = {"Card4"}});
        TutorialManager::AddToTutorialList(words);
        auto pointing = std::make_shared<TutorialData>(TutorialData{.mode = TutorialMode::Other, .name = "Pointing"});
        pointing->AddDialogItem({.dialogLines = {"tutorial_02"}, .dialogButtonList = {"Below"}});
        TutorialManager::AddToTutorialList(pointing);

        Node& screen = kit::Screen(Scenes::Active());
        kit::Button(screen, {.name = "Below", .place = Place::Bottom(40, 300, 100)});
        const kit::ScrollParts parts = kit::ScrollList(screen, {.place = Place::Fill(0, 160, 0, 0)});
        list = parts.view.node();
        list->Get<kit::ListGivesWay>()->SetEnabled(false);
        content = parts.content;
    }

    /// Cards from the list's top, `heights` tall, with these titles.
    void AddCards(const std::vector<std::pair<std::string, float>>& cards) {
        content->DestroyChildren();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            const auto& [title, height] = cards[index];
            Node& card =
                kit::Panel(*content, {.name = "Card" + ToText(index), .place = kit::FullWidth(*content, height)});
            card.Add<Button>();
            kit::Title(card, {.place = Place::Top(20, 1000, 90), .text = title, .align = TextAlign::Left});
        }
        driver.Wait(0.2f);
    }

    void Request(const std::string& lesson) {
        TutorialManager::CallTutorial(caller, lesson);
        // Past the bubble's entrance, and the search for a line's button.
        driver.Wait(1);
    }

    Ref<Node> list, content;
};

TEST_F(CoachCoverTest, TheCoachsBubbleAndFigureHideTheLitTitlesAndTheNextTargetBelowThem) {
    AddCards({{"FIRST", CardHeight},
              {"SECOND", CardHeight},
              {"SHORT", CardHeight},
              {"A TITLE THAT RUNS ON PAST THE MIDDLE", CardHeight},
              {"PRO CUP", CardHeight},
              {"BELOW THE COACH", CardHeight}});
    EXPECT_THAT(UnderTheCoach(), IsEmpty()) << "no coach, nothing hidden";
    Request("Words");
    // The head stands over the third card's title only where a long one reaches it, and the body over the fourth's.
    EXPECT_THAT(UnderTheCoach(), ElementsAre(HasSubstr("\"A TITLE THAT RUNS ON PAST THE MIDDLE\" (Text) lies under "
                                                       "the coach's figure"),
                                             HasSubstr("\"PRO CUP\" (Text) lies under the coach's strip"),
                                             "the lesson's next target Card4 lies under the coach's strip"));

    // Over a screen that the coach dims, the list goes on under the coach, but for the button to come.
    Scenes::Unload("Tutorial");
    TutorialManager::SetPlayedTutorialList({});
    driver.Wait(0.5f);
    TutorialManager::FindTutorial("Words")->backgroundAlpha = 0.6f;
    Request("Words");
    EXPECT_THAT(UnderTheCoach(), ElementsAre("the lesson's next target Card4 lies under the coach's strip"));
}

TEST_F(CoachCoverTest, ACardMostlyUnderAStripThatLetsTheListScrollIsOnItsWayOut) {
    const struct {
        float height;
        bool hidden;
    } cases[] = {{CardHeight, false}, {2 * CardHeight, true}};
    for (const auto& [height, hidden] : cases) {
        AddCards({{"UNDER THE STRIP", height}, {"CLEAR", CardHeight}});
        Request("Pointing");
        const std::vector<std::string> faults = UnderTheCoach();
        EXPECT_EQ(faults.size(), hidden ? 1u : 0u) << height << ": " << testing::PrintToString(faults);
        Scenes::Unload("Tutorial");
        TutorialManager::SetPlayedTutorialList({});
        driver.Wait(0.5f);
    }
}

// A drag of the list carried the tile that the lesson points at under the coach's strip, or out of sight.
TEST_F(CoachCoverTest, TheListHoldsTheTileThatTheLessonPointsAtInSight) {
    AddCards({{"FIRST", CardHeight},
              {"SECOND", CardHeight},
              {"THIRD", CardHeight},
              {"FOURTH", CardHeight},
              {"FIFTH", CardHeight},
              {"SIXTH", CardHeight},
              {"SEVENTH", CardHeight},
              {"EIGHTH", CardHeight}});
    Request("Words");
    GoOn();
    driver.Wait(1);
    ASSERT_TRUE(driving::Screen::ShowsText(Localized("tutorial_02")));
    ASSERT_THAT(UnderTheCoach(), IsEmpty());
    const Bounds2 pointed = FindNode("Card4")->WorldBounds();
    for (const char* drag : {"drag 0.5 0.7 0.5 0.2", "drag 0.5 0.3 0.5 0.9"}) {
        driver.Run(drag);
        driver.Wait(1);
        EXPECT_THAT(UnderTheCoach(), IsEmpty()) << drag;
        EXPECT_EQ(FindNode("Card4")->WorldBounds().Centre(), pointed.Centre()) << drag;
    }
}

} // namespace
} // namespace QovGameLogic
