#include "driver/match_faults.h"
#include "driver/play/exhibition.h"
#include "engine/scene/look_up.h"
#include "engine/ui/text.h"
#include "game/kit/theme.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/match_test.h"
#include "game/match/stall/stall_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/ui/localization/localization_manager.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::Shape;

using MatchFaultsTest = MatchTest;

/// The ball as the screen shows it, in points from the bottom left.
Vec2 BallOnScreen() {
    const ScreenSpot spot = ScreenSpot::Of(GameManager::Instance()->ball->Position(), BallBehaviour::Radius);
    return {spot.centre.x, ScreenShape::Height() - spot.centre.y};
}

/// A place on the route between two of its points that lies farther than `clear` from every point of the grid.
std::optional<Vec2> BetweenThePoints(const GridBehaviour& grid, const std::vector<int>& route, float clear) {
    for (size_t step = 1; step < route.size(); ++step) {
        for (float share = 0.1f; share < 1; share += 0.05f) {
            const Vec2 place = Lerp(grid.ScreenPosition(route[step - 1]), grid.ScreenPosition(route[step]), share);
            bool apart = true;
            for (int id = 0; id < GridBehaviour::PointCount; ++id)
                apart = apart && glm::distance(place, grid.ScreenPosition(id)) > clear;
            if (apart) return place;
        }
    }
    return std::nullopt;
}

// A swipe's grid that cannot slide its route clear of the ball keeps its points clear, which on a screen of the drawn
// shape is the most it can do; a taller or a wider screen gives it room, so a route over the ball is a fault there
// whatever the grid thought of it.
TEST_F(MatchFaultsTest, ASwipesRouteOverTheBallIsAFaultWhereTheScreenGaveRoomToClearIt) {
    struct Case {
        Shape shape;
        bool fault;
    };
    for (const auto& [shape, fault] : std::initializer_list<Case>{
             {testing_support::Phone, false}, {testing_support::NotchedPhone, true}, {testing_support::Tablet, true}}) {
        SCOPED_TRACE(shape.name);
        const testing_support::ShapedScreen screen{shape};
        driving::OpenExhibition({5, 6});
        AwaitMatch();
        driver.Run("tap 0.5 0.5");
        driver.Run("until target SwipeTag");
        driver.Wait(0.3f);
        GridBehaviour& grid = *Match().InspectorVariables->grid;
        const std::vector<int>& route = Match().currentMovement->swipeDirection;
        // No slide clears a ball this big, so the grid owns up to a route it could not keep clear.
        grid.KeepClearOf(BallOnScreen(), 10 * ScreenShape::Height(), route);
        ASSERT_FALSE(grid.RouteKeptClear());
        // Then the route, and none of the points, runs over the ball.
        const float ballRadius = ScreenSpot::Of(Match().ball->Position(), BallBehaviour::Radius).radius;
        const std::optional<Vec2> place = BetweenThePoints(grid, route, ballRadius + 100);
        ASSERT_TRUE(place.has_value());
        Node& area = *grid.node().Parent();
        area.SetAnchoredPosition(area.AnchoredPosition() + BallOnScreen() - *place);
        const std::string faults = testing::PrintToString(driving::MatchFaults::Find());
        EXPECT_THAT(faults, Not(HasSubstr("lies under the ball")));
        if (fault) {
            EXPECT_THAT(faults, HasSubstr("route"));
        } else {
            EXPECT_THAT(faults, Not(HasSubstr("route")));
        }
    }
}

// A hand of the star under the technique gauge's white border reads as the star reaching into the gauge: a fault, which
// the star as the camera frames it leaves no room for.
TEST_F(MatchFaultsTest, AHandUnderTheTechniqueGaugesBorderIsAFault) {
    ComboController::Games = {MiniGames::Technique};
    Play({166, 46}, {.until = [] { return FindComponent<StallController_PingPong>() != nullptr; }});
    const StallController_PingPong& game = *FindComponent<StallController_PingPong>();
    driver.Until(
        "the intro's end", [&game] { return !game.IsInIntro(); }, 3);
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), Not(HasSubstr("technique gauge")));
    // The gauge moved to stand over the star's hand.
    const ScreenSpot hand = ScreenSpot::Of(Match().GetCurrentActorGO()->FindDescendant("LeftHand")->Position(), 0.04f);
    Node& gauge = *game.track->Parent();
    const Vec2 onTheHand =
        Vec2{hand.centre.x, ScreenShape::Height() - hand.centre.y} - game.track->WorldBounds().Centre();
    gauge.SetAnchoredPosition(gauge.AnchoredPosition() + onTheHand);
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()),
                HasSubstr("reaches under the technique gauge's border"));
}

// The stall bar tilts its low end down toward the screen's foot, where the stall's lesson shows the balance's knob.
TEST_F(MatchFaultsTest, TheStallBarOverTheBalancesGrooveIsAFault) {
    Play({6}, {.until = [] {
             const StallController* stall = FindComponent<StallController>();
             return stall && stall->TakesTaps();
         }});
    const StallController& stall = *FindComponent<StallController>();
    Node& groove = *stall.balanceGroove;
    groove.SetActive(true);
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), Not(HasSubstr("balance's groove")));
    // The groove moved up under the bar's middle.
    groove.SetPosition(stall.bar->Position());
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()),
                HasSubstr("the stall bar's end lies over the balance's groove"));
}

// A grade's burst round the ball whose spikes reach into the combo tag hides its multiplier as the ring would: a fault,
// which the camera leaves no room for.
TEST_F(MatchFaultsTest, AGradesBurstInTheComboTagIsAFault) {
    ComboController::Games = {MiniGames::Technique};
    Play({166, 46}, {.until = [] { return FindComponent<StallController_PingPong>() != nullptr; }});
    const Text& tag = *UIController::instance()->inGameComboBonusText;
    PlayOn({.until = [&tag] { return FindComponent<GradeEffect>() && tag.node().IsActiveInHierarchy(); }});
    ASSERT_NE(FindComponent<GradeEffect>(), nullptr);
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), Not(HasSubstr("burst")));
    // The tag moved down across the ball, which leaves the burst no room to shrink into under it.
    Node& plate = tag.node();
    const Vec2 onTheBall = BallOnScreen() - plate.WorldBounds().Centre();
    plate.SetAnchoredPosition(plate.AnchoredPosition() + onTheBall);
    EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), HasSubstr("a grade's burst reaches into"));
}

// A grade's word pops beside the ball, under its tweens for the whole of its life: once popped to its full size it
// only rises, and each of Portuguese's words, the longest, keeps the look's margin from the screen's side on every
// shape.
TEST_F(MatchFaultsTest, AGradesWordPastTheMarginIsAFaultOnceItHasPopped) {
    LocalizationManager::ChangeLanguage("pt-BR");
    for (const Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen(shape);
        Play({46}, {.until = [] { return FindNode("GradePopUp") != nullptr; }});
        Node& popUps = *FindNode("GradePopUp")->Parent();
        for (const BallHitRange grade :
             {BallHitRange::Perfect, BallHitRange::Excelent, BallHitRange::Good, BallHitRange::OutOfRange}) {
            ShowGradePopUp(popUps, grade, "+60");
            driver.Wait(0.2f);
            ASSERT_FLOAT_EQ(FindNode("GradePopUp")->LocalScale().x, 1);
            EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), Not(HasSubstr("(Grade)")))
                << shape.name << " " << EnumName(grade);
        }
        // The longest word, its pop-ups moved toward the screen's side by the margin.
        ShowGradePopUp(popUps, BallHitRange::Excelent, "+60");
        driver.Wait(0.2f);
        popUps.SetAnchoredPosition(popUps.AnchoredPosition() + Vec2{kit::Margin, 0});
        EXPECT_THAT(testing::PrintToString(driving::MatchFaults::Find()), HasSubstr("(Grade) comes")) << shape.name;
    }
}

} // namespace
} // namespace QovGameLogic
