#include "game/data/constants.h"
#include "game/tutorial/lesson_test.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

constexpr const char* Tricks = "TricksManager";

/// A player back on the menu from the match of the deck's lesson, with the lessons about the experience bar to come.
class MenuLessonsTest : public LessonTest {
protected:
    void ArriveFromTheDeck(bool backToTheTricks) {
        TutorialManager::AddPlayedTutorialList(
            {"Tutorial One Side Juggle", "Tutorial Two Side Juggle", "Tutorial Head  Juggle", "Tutorial Perfect Jungle",
             "Tutorial RivalPresentation", "Tutorial RivalChallenge", "Tutorial RivalRematch"});
        platform::Preferences::SetInt("NEWSTARVERSION", 1);
        // As a match started from the trick screen leaves it, for the menu to open it again.
        Constants::BACK_TO_CREATE_CHALLENGE = backToTheTricks;
        Open(AppMainMenu::SceneName, LoadMode::Single);
        driver.Until("the menu", [] { return AppMainMenu::Instance != nullptr; });
    }

    static bool CoachTalks() { return TutorialManager::isActive && Says("TutorialChallengeResults Dialog 1 - 0"); }
};

// The coach's lines about the menu came over the trick screen that the menu had opened again, and the buttons under the
// coach's strip opened other windows beneath it: they wait until the player has gone back to the menu.
TEST_F(MenuLessonsTest, TheMenusLessonWaitsWhileAnotherScreenLiesOverTheMenu) {
    ArriveFromTheDeck(true);
    driver.Until("the tricks", [] { return Scenes::IsLoaded(Tricks); });
    driver.Wait(8);
    EXPECT_FALSE(CoachTalks()) << "the coach talks about the menu over the tricks";
    EXPECT_FALSE(TutorialManager::isActive);

    driver.Tap("BackButton");
    driver.Until("the coach on the menu", CoachTalks);
    EXPECT_FALSE(Scenes::IsLoaded(Tricks));
    EXPECT_TRUE(AppMainMenu::Instance->LiesBare());
}

TEST_F(MenuLessonsTest, OnABareMenuTheLessonComesAtOnce) {
    ArriveFromTheDeck(false);
    driver.Until("the coach on the menu", CoachTalks);
    EXPECT_FALSE(Scenes::IsLoaded(Tricks));
}

} // namespace
} // namespace QovGameLogic
