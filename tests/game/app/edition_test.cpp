#include "engine/render/quality.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/edition/quality_choice.h"
#include "game/data/constants.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using EditionTest = GameTest;

TEST_F(EditionTest, ADuplicateControllerLeavesTheEditionInPlace) {
    platform::Device::Facts().memoryMegabytes = 2048;
    Launch({.edition = "offline", .firstScene = Stage});
    const Ref duplicate = &Node::Create("Duplicate").Add<AppEventsController>();
    driver.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(AppEventsController::OfflineMode());
    EXPECT_GE(Constants::DailyGoalsLevel(), 1000) << "out of every player's reach";
    EXPECT_TRUE(AppEventsController::instance()->IsLowDevice);
    EXPECT_EQ(Quality::Level(), 0);
}

TEST_F(EditionTest, TheSpectacleLowersTheQualityOnALastingLowFrameRateEvenAfterAPause) {
    platform::Device::Facts().memoryMegabytes = 2049;
    Start("spectacle");
    Scene menu{"MainMenu"};
    Scenes::SetActive(menu);
    const int best = Quality::Level();
    Time::SetScale(0);
    driver.Wait(5);
    Time::SetScale(1);
    for (int frame = 0; frame < 50; ++frame) driver.Step(0.05f);
    EXPECT_EQ(Quality::Level(), best);
    for (int frame = 0; frame < 50; ++frame) driver.Step(0.05f);
    EXPECT_EQ(Quality::Level(), 0);
    Scenes::SetActive(*Scenes::Find(Stage));
}

/// What a phone's browser tells of its memory, and the quality that the start-up then chooses.
struct BrowserDevice {
    double toldGigabytes;
    int quality;

    friend void PrintTo(const BrowserDevice& device, std::ostream* out) {
        *out << device.toldGigabytes << " GB told, quality " << device.quality;
    }
};

class BrowserQualityTest : public GameTest, public testing::WithParamInterface<BrowserDevice> {};

// The edition's own rule of memory. In a page the web program then chooses by the renderer instead (the engine's
// BrowserQuality tests).
TEST_P(BrowserQualityTest, TheEditionCountsABrowserAsLowWhenItTellsOfTwoGigabytesOrLess) {
    platform::DeviceFacts& device = platform::Device::Facts();
    device.memoryMegabytes = platform::MegabytesOfBrowser(GetParam().toldGigabytes);
    // A page may be told of one processor, which must not cost a capable phone its sharp picture.
    device.processorCount = 1;
    Start();
    EXPECT_EQ(Quality::Level(), GetParam().quality) << device.memoryMegabytes << " MB";
    EXPECT_EQ(AppEventsController::instance()->IsLowDevice, GetParam().quality == 0);
}

INSTANTIATE_TEST_SUITE_P(, BrowserQualityTest,
                         testing::Values(BrowserDevice{8, 5}, BrowserDevice{4, 5}, BrowserDevice{0, 5},
                                         BrowserDevice{2, 0}, BrowserDevice{0.5, 0}));

/// The trick screen's ways to the arena and the inbox, and the settings' friends, all need the service.
void ExpectWaysToTheService(driving::Driver& driver, bool shown) {
    for (const char* button : {"TournamentButton", "InboxButton"}) EXPECT_EQ(FindNode(button) != nullptr, shown);
    platform::Preferences::SetInt("NEWSTARVERSION", 1);
    Scenes::Load("MainMenu", LoadMode::Single);
    for (const char* line : {"settle target SettingsButton", "tap SettingsButton", "until target MusicButton"})
        driver.Run(line);
    driver.Run(shown ? "expect target SocialButton" : "expect no target SocialButton");
}

TEST_F(EditionTest, TheOnlineEditionOffersTheWaysThatNeedTheService) {
    Start();
    Open("TricksManager");
    ExpectWaysToTheService(driver, true);
}

TEST_F(EditionTest, TheOfflineEditionLeavesOutTheWaysThatNeedTheService) {
    Start("offline");
    Open("TricksManager");
    ExpectWaysToTheService(driver, false);
}

TEST(QualityChoiceTest, RisesWhileTheBudgetLastsButNeverPastTheCurrentLevel) {
    EXPECT_EQ(FillBudget({.shaderLevel = 30, .processorCount = 6, .graphicsMegabytes = 512}), 18000);
    EXPECT_EQ(FillBudget({.shaderLevel = 19, .processorCount = 2, .graphicsMegabytes = 128}), 650);
    EXPECT_EQ(ChooseQualityLevel(5, 650, 5), 2);
    EXPECT_EQ(ChooseQualityLevel(0, 650, 4), 4);
}

} // namespace
} // namespace QovGameLogic
