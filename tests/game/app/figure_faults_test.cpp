#include "driver/figure_faults.h"
#include "driver/play/exhibition.h"
#include "driver/screen_faults.h"
#include "game/match/match_test.h"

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
// out of sight it has only walked off.
TEST_F(FigureFaultsTest, AFigureThatTheScreensEdgeCutsBehindTheResultsIsAFault) {
    constexpr int StarTrick = 170;
    driving::OpenExhibition({46, StarTrick});
    AwaitMatch();
    PlayOn({.skill = Skill::Good});
    driver.Run("until target MenuButton");
    driver.Wait(2);
    ASSERT_EQ(Match().actors.size(), 2u);
    EXPECT_THAT(driving::FigureFaults::Find(), IsEmpty());

    Node& star = *Match().actors[1].body;
    const float half = OutlineOnScreen(star).Size().x / 2;
    ShiftPastTheRightEdge(star, half);
    const std::vector<std::string> faults = driving::ScreenFaults::Find();
    EXPECT_THAT(testing::PrintToString(faults), HasSubstr("is cut by the screen's right edge"));

    ShiftPastTheRightEdge(star, 3 * half);
    EXPECT_THAT(driving::FigureFaults::Find(), IsEmpty()) << "wholly out of sight";
}

} // namespace
} // namespace QovGameLogic
