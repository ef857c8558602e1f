/*
 * Checks when the toast of an unlocked achievement may show: over a plain screen, one after
 * another, but not while a window, a reveal, the coach or a match is in the way. Each unlock
 * enters through the games service's handler, after which the tests move time on and ask
 * AchievementToast what is on show. The waits depend on how long a toast stays, so a change of its
 * timing shifts them too.
 */
#include "game/competitions/games_service/achievement_toast.h"

#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/match/match_test.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/status_bar/profile_view.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

// Calls the handler that the game sets on the games service, so the game has to be running. The id
// is the same at each call, and a second call still has to bring a second toast.
void UnlockAchievement() {
    platform::GamesService::OnUnlocked()({.id = "road", .name = "Achievement_UnlockChampionMode", .emoji = "🗺"});
}

// Registered as the program starts, so that SetUp can load by name a screen with nothing on it to
// hold a toast back.
const SceneRegistration road{"ToastRoad", [](Scene& scene) { kit::Screen(scene, {.name = "Road"}); }};

class AchievementToastTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Scenes::Load("ToastRoad");
        Settle();
    }

    static void Unlock() { UnlockAchievement(); }

    // Returns the window's root: destroying it closes the window, and the reference is not to be
    // used after that.
    static Node& OpenEnergyWindow() {
        return kit::Modal(*FindNode("Road"), {.name = "Energy", .titleText = "ENERGY"}).root;
    }
};

TEST_F(AchievementToastTest, WaitsForTheOpenWindowToCloseAndThenShowsInFull) {
    Node& window = OpenEnergyWindow();
    Unlock();
    driver.Wait(5);
    EXPECT_FALSE(AchievementToast::IsOnShow());
    window.Destroy();
    // The toast is up 2 seconds after the window closes and gone at 3, so the 5 seconds of waiting
    // were not taken off its stay.
    driver.Wait(2);
    EXPECT_TRUE(AchievementToast::IsOnShow());
    driver.Wait(1);
    EXPECT_FALSE(AchievementToast::IsOnShow());
}

TEST_F(AchievementToastTest, AWindowThatOpensTakesTheToastDownUntilItCloses) {
    Unlock();
    driver.Wait(2);
    ASSERT_TRUE(AchievementToast::IsOnShow());
    Node& window = OpenEnergyWindow();
    driver.Step();
    EXPECT_FALSE(AchievementToast::IsOnShow()) << "from the window's first frame";
    window.Destroy();
    driver.Wait(2);
    EXPECT_TRUE(AchievementToast::IsOnShow()) << "it shows again from the start";
}

TEST_F(AchievementToastTest, WaitsForARevealAndForTheCoach) {
    Node& reveal = FindNode("Road")->AddChild("Reveal", Place::Fill());
    // The component marks the otherwise empty node as something that the toast has to wait for.
    reveal.Add<kit::TakesTurns>();
    ModalMessageController::ShowMessage({.Message = "tutorial_01"});
    Unlock();
    driver.Wait(3);
    // The two are removed one at a time, so that the coach alone is seen to hold the toast back.
    reveal.Destroy();
    driver.Wait(3);
    EXPECT_FALSE(AchievementToast::IsOnShow());
    ModalMessageController::Hide();
    driver.Wait(1);
    EXPECT_TRUE(AchievementToast::IsOnShow());
}

TEST_F(AchievementToastTest, ShowsOneAfterAnotherOverAScreen) {
    Unlock();
    Unlock();
    driver.Wait(2);
    EXPECT_TRUE(AchievementToast::IsOnShow());
    // A single toast is gone by 3 seconds, so the one on show at 4 is the second, and by 7 none is
    // left.
    driver.Wait(2);
    EXPECT_TRUE(AchievementToast::IsOnShow()) << "the second";
    driver.Wait(3);
    EXPECT_FALSE(AchievementToast::IsOnShow());
}

class ToastUnderTheBarTest : public GameTest, public testing::WithParamInterface<testing_support::Shape> {};

// Boxes that only touch do not overlap: of 0 to 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const Bounds2& one, const Bounds2& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

// Over the menus the toast stands clear of the status bar's name and balances, within the safe area; where no bar
// shows, as over the results, it keeps to the top, and moves under the bar that comes while it shows.
TEST_P(ToastUnderTheBarTest, KeepsClearOfTheStatusBar) {
    const testing_support::ShapedScreen shaped{GetParam()};
    Start();
    Open(ProfileView::SceneName);
    // The bar is hidden before the unlock, so that the toast first takes its place at the top, the
    // height to compare with later.
    ProfileView::ToggleVisible(false);
    UnlockAchievement();
    driver.Wait(1);
    const Node* const plate = AchievementToast::ShownPlate();
    ASSERT_NE(plate, nullptr);
    const float topWithoutTheBar = plate->WorldBounds().max.y;
    ProfileView::ToggleVisible(true);
    driver.Step();
    const Bounds2 toast = plate->WorldBounds();
    for (const char* part : {"ProfileButton", "CoinsButton", "GemsButton"}) {
        EXPECT_FALSE(Overlap(toast, FindNode(part)->WorldBounds())) << part;
    }
    EXPECT_LE(toast.max.y, ScreenShape::Height() - ScreenShape::Safe().top);
    EXPECT_LT(toast.max.y, topWithoutTheBar);
}

INSTANTIATE_TEST_SUITE_P(, ToastUnderTheBarTest, testing::ValuesIn(testing_support::Shapes),
                         [](const testing::TestParamInfo<testing_support::Shape>& shape) {
                             // Googletest accepts only distinct names of letters, digits and
                             // underscores here, which binds the names of the shapes.
                             return std::string(shape.param.name);
                         });

using AchievementToastInMatchTest = MatchTest;

// A Perfect in play unlocks one: it waits for the results, clear of the match's bar and score.
TEST_F(AchievementToastInMatchTest, WaitsForTheMatchsResults) {
    driving::OpenExhibition({46});
    AwaitMatch();
    UnlockAchievement();
    bool shownInPlay = false;
    // Asked before each frame and kept once true, so a toast that shows for a moment in play is
    // caught too.
    PlayOn({.beforeFrame = [&] { shownInPlay = shownInPlay || AchievementToast::IsOnShow(); }});
    EXPECT_FALSE(shownInPlay);
    driver.Until("the results", [] { return Scenes::IsPresent("GameStatus"); });
    driver.Wait(1);
    EXPECT_TRUE(AchievementToast::IsOnShow());
}

} // namespace
} // namespace QovGameLogic
