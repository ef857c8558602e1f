#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/app/news/new_star_modal_controller.h"
#include "game/characters/motion/clip_library.h"
#include "game/characters/motion/pose.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/progression/champions/map/app_champions_map.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using StarGroups = GameTest;

/// The poses of the full figures that stand under `window`, in the order in which they were made.
std::vector<std::string> PosesUnder(const Node& window) {
    std::vector<std::string> poses;
    for (const Image* image : window.GetAllInChildren<Image>()) {
        if (!image->sprite) continue;
        if (std::string pose = PoseShownBy(*image->sprite); !pose.empty()) poses.push_back(std::move(pose));
    }
    return poses;
}

/// Each figure's pose against those of the `span` - 1 that follow it: all of them, for a group that stands side by
/// side, or as many as a screen shows at once, for a list.
void ExpectEachItsOwnPose(const std::vector<std::string>& poses, std::size_t span, std::string_view window) {
    for (std::size_t one = 0; one < poses.size(); ++one) {
        for (std::size_t other = one + 1; other < std::min(poses.size(), one + span); ++other)
            EXPECT_NE(poses[one], poses[other]) << window << ": figures " << one << " and " << other;
    }
}

TEST_F(StarGroups, NoTwoStarsOfAnAnnouncementStandInOnePose) {
    Start();
    for (const char* artwork :
         {"Season/Rooftops", "Season/Harbour", "Season/Floodlights", "CHAMPIONS MODE", "TOURNAMENT MODE"}) {
        FeatureInterstitialController::Show("Title", "Subtitle", "Description", artwork);
        Settle();
        const auto* window = FindComponent<FeatureInterstitialController>();
        ASSERT_TRUE(window) << artwork;
        const std::vector<std::string> poses = PosesUnder(window->node());
        EXPECT_EQ(poses.size(), 3u) << artwork;
        ExpectEachItsOwnPose(poses, poses.size(), artwork);
        FeatureInterstitialController::Hide();
        Settle();
    }
}

TEST_F(StarGroups, NoTwoNewStarsStandInOnePose) {
    Start();
    Open("NewestUpdates");
    const auto* window = FindComponent<NewStarModalController>();
    ASSERT_TRUE(window);
    const std::vector<std::string> poses = PosesUnder(window->node());
    EXPECT_EQ(poses.size(), 3u);
    ExpectEachItsOwnPose(poses, poses.size(), "the new stars");
}

// The road's first page lists its stars a poster each, one under another, and cuts each figure just above its head:
// a tall phone shows them all at once, so each stands in a pose of its own, where rows three apart stood alike, and
// none raises a hand that the poster's edge would cut off.
TEST_F(StarGroups, EachStarOfTheChampionsRoadStandsInAPoseOfItsOwn) {
    Start();
    platform::Preferences::SetInt("UNLOCK_STAR_ROAD", 3);
    Open("ChampionsMap", LoadMode::Single);
    const auto* map = FindComponent<AppChampionsMap>();
    ASSERT_TRUE(map);
    const std::vector<std::string> poses = PosesUnder(map->node());
    EXPECT_GE(poses.size(), 5u);
    ExpectEachItsOwnPose(poses, poses.size(), "the champions' road");
    for (const std::string& pose : poses) {
        const Joints joints{FindFigureClip(pose)->PoseAt(0)};
        for (const Bone hand : {Bone::LeftHand, Bone::RightHand})
            EXPECT_LT(joints.Position(hand).y, joints.Position(Bone::Head).y) << pose << " raises a hand";
    }
}

} // namespace
} // namespace QovGameLogic
