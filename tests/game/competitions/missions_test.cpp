#include "engine/ui/text.h"
#include "game/competitions/missions/missions_controller.h"
#include "game/competitions/missions/missions_screen.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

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

} // namespace
} // namespace QovGameLogic
