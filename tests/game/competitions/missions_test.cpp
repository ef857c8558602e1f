#include "driver/empty_bands.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/competitions/missions/missions_controller.h"
#include "game/competitions/missions/missions_screen.h"
#include "game/kit/theme.h"
#include "game/kit/views/modal_layout.h"
#include "game/ui/status_bar/profile_view.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

using testing_support::Shape;
using testing_support::ShapedScreen;

class Missions : public GameTest {
protected:
    void SetUp() override {
        Start();
        Open(MissionsScreen::SceneName);
    }

    static std::string Shown(std::string_view box, std::string_view field) {
        return FindNode(box)->FindDescendant(field)->Get<Text>()->GetText();
    }
    static std::string Counter() { return FindNode("numberMissionsText")->Get<Text>()->GetText(); }
    static bool IsShown(std::string_view name) {
        const auto found = FindNodes([name](const Node& node) { return node.name == name; }, Inactive::Include);
        return !found.empty() && found.front()->IsActiveInHierarchy();
    }
    static void Finish(const std::string& id) {
        MissionsController::instance()->CallAchievement(id, MissionsController::achievements.at(id).expected, false);
    }
    void Check() {
        MissionsController::instance()->CheckMissions();
        driver.Wait(5);
    }
    /// Opens the window afresh on each of the shapes up to the tallest, and hands each to `look`.
    void OnEveryShape(const std::function<void(const Shape&)>& look) {
        for (const Shape& shaped : testing_support::ShapesToTheTallest) {
            const ShapedScreen screenShape{shaped};
            MissionsScreen::Show();
            Settle();
            driver.Wait(1);
            look(shaped);
            MissionsScreen::Hide();
            Settle();
        }
    }
};

TEST_F(Missions, AFinishedMissionMakesRoomForTheNext) {
    ASSERT_EQ(MissionsController::achievementsNames.size(), 5u);
    EXPECT_EQ(Shown("missionBox1", "name"), "Juggler");
    EXPECT_EQ(Shown("missionBox3", "name"), "Winner");
    EXPECT_EQ(Counter(), "0 / 5");

    MissionsController::instance()->CallAchievement("juggles", 60, true);
    MissionsController::instance()->CallAchievement("juggles", 30, true);
    EXPECT_FALSE(MissionsController::achievements.at("juggles").activated);
    MissionsController::instance()->CallAchievement("juggles", 10, true);
    EXPECT_TRUE(MissionsController::achievements.at("juggles").activated);
    EXPECT_TRUE(IsShown("_MissionComplete"));
    MissionsController::instance()->CallAchievement("stalls", 999, false);
    EXPECT_FALSE(MissionsController::achievements.at("stalls").activated) << "it is not in a box";

    Check();
    EXPECT_EQ(Shown("missionBox1", "name"), "Balancer");
    EXPECT_EQ(Shown("missionBox2", "name"), "Spot On");
    EXPECT_EQ(Counter(), "1 / 5");
    EXPECT_FALSE(IsShown("AllMissionsDoneTxt"));
}

TEST_F(Missions, WithEveryMissionDoneTheCountIsFullAndSaysSo) {
    for (const char* id : {"juggles", "perfects", "wins"}) Finish(id);
    Check();
    for (const char* id : {"stalls", "champions"}) Finish(id);
    Check();
    EXPECT_EQ(Counter(), "5 / 5");
    EXPECT_TRUE(IsShown("AllMissionsDoneImage"));
    EXPECT_TRUE(IsShown("AllMissionsDoneTxt"));
}

// Every box stands whole inside the window, as far from its bottom edge as from its sides, and the window inside the
// screen's safe area, whatever the shape.
TEST_F(Missions, OnEveryShapeTheBoxesStandWholeInsideTheWindow) {
    MissionsScreen::Hide();
    Settle();
    OnEveryShape([](const Shape& shaped) {
        const std::string_view shape = shaped.name;
        const Node& panel = *FindNode("missionBox1")->Parent()->Parent();
        const Bounds2 window = panel.WorldBounds();
        EXPECT_GE(window.min.y, ScreenShape::Safe().bottom) << shape;
        EXPECT_LE(window.max.y, ScreenShape::Height() - ScreenShape::Safe().top) << shape;
        for (const char* name : {"missionBox1", "missionBox2", "missionBox3"}) {
            const Bounds2 box = FindNode(name)->WorldBounds();
            const float side = box.min.x - window.min.x;
            EXPECT_GT(side, 0) << shape << ": " << name;
            EXPECT_GE(box.min.y - window.min.y, side * 0.8f) << shape << ": " << name << " against the bottom edge";
        }
    });
}

// The three boxes, the goals' picture over their count and the gaps between them take the room that the window takes
// of any screen, down to the look's margin above the safe area's foot, where the window stood in the middle of the
// screen over a band of dimmed screen a seventh of any shape high; whatever the shape the words stay inside their box,
// the prizes follow the words' last line as closely as in the look's box, and the window's title and close button keep
// the look's gap below the status bar.
TEST_F(Missions, OnEveryShapeTheWindowFillsTheScreen) {
    // The look's box of a mission, in points, and the size of its name.
    constexpr float LookBoxHeight = 250, LookNameSize = 40;
    MissionsScreen::Hide();
    Open(ProfileView::SceneName);
    Settle();
    OnEveryShape([](const Shape& shaped) {
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shaped.name;
        EXPECT_LT(band->share, 0.11f) << shaped.name << ": from " << band->top << " to " << band->bottom;
        const Bounds2 panel = FindNode("missionBox1")->Parent()->Parent()->WorldBounds();
        EXPECT_LE(panel.min.y - ScreenShape::Safe().bottom, 2 * kit::Margin)
            << shaped.name << ": dimmed under the window";
        const Bounds2 close = FindNode("CloseButton")->WorldBounds();
        // Of the status bar, what stands over the window's title and its close button.
        float barFoot = std::numeric_limits<float>::max();
        for (const Graphic* part : FindNode("PlayerStatusBar")->GetAllInChildren<Graphic>()) {
            const Bounds2 drawn = part->node().WorldBounds();
            if (drawn.max.x > panel.Centre().x - 200 && drawn.min.x < close.max.x)
                barFoot = std::min(barFoot, drawn.min.y);
        }
        EXPECT_LE(panel.max.y + kit::BannerHeight / 2, barFoot - kit::Gap) << shaped.name << ": the title";
        EXPECT_LE(close.max.y, barFoot - kit::Gap) << shaped.name << ": the close button";
        for (const char* name : {"missionBox1", "missionBox2", "missionBox3"}) {
            const Node& box = *FindNode(name);
            // From the description's last line, which a box that a tall screen grows left far above its prizes.
            const float apart = box.FindDescendant("description")->Get<Text>()->WorldInk().min.y -
                                box.FindDescendant("Prizes")->WorldBounds().max.y;
            EXPECT_LT(apart, kit::Gap) << shaped.name << ": " << name << "'s prizes stand apart from its words";
            // A box stands snug round its block of words and prizes, as the look's boxes do, where a tall screen drew
            // it twice as tall as the block over bare bands above and below.
            const float blockTop = box.FindDescendant("name")->Get<Text>()->WorldInk().max.y;
            const float block = blockTop - box.FindDescendant("Prizes")->WorldBounds().min.y;
            EXPECT_LE(box.WorldBounds().Size().y - block, block) << shaped.name << ": " << name << " stands bare";
            // And about as tall as the look's box, its name about as large, where the tall shapes drew boxes over half
            // as tall again round words a third larger.
            EXPECT_LE(box.WorldBounds().Size().y, LookBoxHeight * 1.1f + 1) << shaped.name << ": " << name;
            EXPECT_LE(box.FindDescendant("name")->Get<Text>()->Fitted().size, LookNameSize * 1.1f + 0.5f)
                << shaped.name << ": " << name;
            for (const Text* words : box.GetAllInChildren<Text>()) {
                const Bounds2 drawn = words->node().WorldBounds();
                EXPECT_TRUE(drawn.min.y >= box.WorldBounds().min.y && drawn.max.y <= box.WorldBounds().max.y &&
                            drawn.max.x <= box.WorldBounds().max.x)
                    << shaped.name << ": " << name << "'s " << words->node().name << " runs out of its box";
            }
        }
    });
}

} // namespace
} // namespace QovGameLogic
