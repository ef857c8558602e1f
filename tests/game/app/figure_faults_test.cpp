#include "driver/figure_faults.h"
#include "driver/play/exhibition.h"
#include "driver/screen_faults.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/match_test.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/modes/results/app_game_status.h"

namespace QovGameLogic {
namespace {

using driving::FigureFaults::OutlineOnScreen;
using testing::HasSubstr;
using testing::IsEmpty;

using FigureFaultsTest = MatchTest;

/// Moves a figure along the pitch until its outline reaches this far past the screen's right edge, in points.
void ShiftPastTheRightEdge(Node& body, float past) {
    const float before = OutlineOnScreen(body).max.x;
    body.SetPosition(body.Position() + Vec3{0.01f, 0, 0});
    // The camera may look along the pitch either way.
    const Vec3 step{OutlineOnScreen(body).max.x > before ? 0.02f : -0.02f, 0, 0};
    for (int steps = 0; steps < 1000 && OutlineOnScreen(body).max.x < ScreenShape::Width() + past; ++steps)
        body.SetPosition(body.Position() + step);
}

// The star stands whole beside the player behind the results; pushed half off the screen it is cut, and pushed wholly
// out of sight only the player's figure shows.
TEST_F(FigureFaultsTest, AFigureThatTheScreensEdgeCutsBehindTheResultsIsAFault) {
    constexpr int StarTrick = 170;
    driving::OpenExhibition({46, StarTrick});
    AwaitMatch();
    PlayOn({.skill = Skill::Good});
    driver.Run("until target MenuButton");
    // Until the camera has backed away from the star that the match ended on, to hold both figures.
    driver.Wait(4.5f);
    ASSERT_EQ(Match().actors.size(), 2u);
    EXPECT_THAT(driving::FigureFaults::Find(), IsEmpty());

    Node& star = *Match().actors[1].body;
    const float half = OutlineOnScreen(star).Size().x / 2;
    ShiftPastTheRightEdge(star, half);
    const std::vector<std::string> faults = driving::ScreenFaults::Find();
    EXPECT_THAT(testing::PrintToString(faults), HasSubstr("is cut by the screen's right edge"));

    ShiftPastTheRightEdge(star, 3 * half);
    EXPECT_THAT(testing::PrintToString(driving::FigureFaults::Find()), HasSubstr("stands off the screen"));
}

// The results open on the match's close view of the player, out of which the summoned star has stepped: out of sight
// until the camera backs away to hold both, it is no fault.
TEST_F(FigureFaultsTest, TheStarLeftOutOfTheCloseViewIsNoFault) {
    driving::OpenExhibition({170, 46});
    AwaitMatch();
    PlayOn({.skill = Skill::Good});
    driver.Until("the results", [] {
        const AppGameStatus* results = FindComponent<AppGameStatus>();
        return results && results->node().IsActiveInHierarchy();
    });
    driver.Wait(0.5f);
    ASSERT_FALSE(FindComponent<AppGameStatus>()->CameraHasBackedAway());
    ASSERT_EQ(Match().actors.size(), 2u);
    EXPECT_GT(OutlineOnScreen(*Match().actors[1].body).min.x, ScreenShape::Width()) << "the star in sight";
    EXPECT_THAT(driving::FigureFaults::Find(), IsEmpty());
}

// In the technique mini-game the star is framed whole, and one pushed half off the screen is cut; once the closing
// curtain covers the screen the match takes its own figures back behind it, where an edge cuts none that is seen.
TEST_F(FigureFaultsTest, AFigureCutInAMiniGameIsAFaultButNotBehindItsClosingCurtain) {
    ComboController::Games = {MiniGames::Technique};
    Play({166, 46}, {.until = [] { return FindComponent<StallController_PingPong>() != nullptr; }});
    const Ref<StallController_PingPong> game = FindComponent<StallController_PingPong>();
    driver.Until(
        "the intro's end", [&game] { return !game->IsInIntro(); }, 3);
    PlayOn({.seconds = 1, .until = [] { return !driving::FigureFaults::FindInMiniGame().empty(); }});
    ASSERT_THAT(driving::FigureFaults::FindInMiniGame(), IsEmpty());
    Node& star = *Match().GetCurrentActorGO();
    const Vec3 stood = star.Position();
    ShiftPastTheRightEdge(star, OutlineOnScreen(star).Size().x / 2);
    EXPECT_THAT(testing::PrintToString(driving::FigureFaults::FindInMiniGame()),
                HasSubstr("is cut by the screen's right edge"));
    star.SetPosition(stood);

    PlayOn({.until = [&game] { return !game || !FindNode("MiniGamesBackground"); }});
    ASSERT_TRUE(game) << "the mini-game gone with its curtain";
    for (const Actor& actor : Match().actors) {
        if (actor.body) ShiftPastTheRightEdge(*actor.body, OutlineOnScreen(*actor.body).Size().x / 2);
    }
    EXPECT_THAT(driving::FigureFaults::FindInMiniGame(), IsEmpty());
}

} // namespace
} // namespace QovGameLogic
