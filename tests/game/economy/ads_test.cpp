#include "driver/empty_bands.h"
#include "game/app/edition/app_events_controller.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/ads/ombrel_ads_broker.h"
#include "platform/ads/house_clip.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

using platform::HouseClip;

class AdsTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    static AdvertisingController& Ads() { return *AdvertisingController::instance(); }
    static HouseClip* Clip() { return FindComponent<HouseClip>(); }
    Action Note(std::string answer) {
        return [this, answer] { answers += answer; };
    }
    void AskForVideo() { Ads().CallInterstitialRewardedVideo(Note("paid "), Note("failed ")); }

    void ExpectOneAnswerForEachVideo() {
        AskForVideo();
        driver.Wait(4);
        EXPECT_EQ(answers, "");
        driver.Wait(2);
        AskForVideo();
        driver.Tap("CloseAdButton");
        driver.Wait(1);
        EXPECT_EQ(answers, "paid failed ");

        // A second request while one is playing takes nothing from the first.
        AskForVideo();
        AskForVideo();
        driver.Wait(6);
        HouseClip::inStock = false;
        AskForVideo();
        EXPECT_EQ(answers, "paid failed failed paid failed ");
    }

    std::string answers;
};

TEST_F(AdsTest, TheFirstBrokerAnswersEachVideoOnce) {
    ExpectOneAnswerForEachVideo();
}

TEST_F(AdsTest, ALaterBrokerTakesOverAndDoesTheSame) {
    auto& broker = Node::Create("Broker").Add<OmbrelAdsBroker>();
    driver.Step();
    ASSERT_TRUE(AdvertisingController::Broker.Is(&broker));
    ExpectOneAnswerForEachVideo();
}

TEST_F(AdsTest, AnInterstitialSucceedsAsItAppearsAndHoldsTheGameAcrossScenes) {
    Ads().CallInterstitialAd(Note("shown"), Note("failed"));
    EXPECT_EQ(answers, "shown");
    Open(Stage, LoadMode::Single);
    Time::SetScale(0.5f);
    driver.Step();
    EXPECT_EQ(Time::Scale(), 0);
    driver.Until("the ad's end", [] { return !Clip(); });
    EXPECT_EQ(Time::Scale(), 0.5f);
}

// The clip's picture, from the logo down to the slogan, keeps to the middle of a taller screen, where it used to leave
// the extra height as an empty band at the bottom.
TEST_F(AdsTest, AClipsPictureSharesATallScreensExtraHeightAboveAndBelowIt) {
    // The tall window with no notch, whose extra height is the screen's to share evenly.
    const auto lopsidedness = [this](glm::ivec2 pixels) {
        const testing_support::ShapedScreen screen{pixels};
        Ads().CallInterstitialAd({}, {});
        driver.Wait(0.5f);
        const Bounds2 logo = FindNode("Logo")->WorldBounds(), slogan = FindNode("Slogan")->WorldBounds();
        driver.Tap("CloseAdButton");
        driver.Step();
        // Points from the bottom: the room above the logo less the room below the slogan.
        return (ScreenShape::Height() - logo.max.y) - slogan.min.y;
    };
    const float drawn = lopsidedness(testing_support::Phone.pixels);
    EXPECT_NEAR(lopsidedness(testing_support::NotchedPhone.pixels), drawn, 2);
}

// The clip's logo, picture and slogan take a tall phone's room, the picture larger and the three apart, with no tall
// band of the backdrop above or below them, whether the clip pays a reward, whose promise stands at the foot, or not.
TEST_F(AdsTest, OnEveryShapeAClipFillsTheScreen) {
    for (const bool rewarded : {false, true}) {
        for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
            const testing_support::ShapedScreen screen{shape};
            rewarded ? AskForVideo() : Ads().CallInterstitialAd({}, {});
            driver.Wait(0.5f);
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            const std::string where = std::string{shape.name} + (rewarded ? ", rewarded" : "");
            ASSERT_TRUE(band) << where;
            EXPECT_LT(band->share, 0.15f) << where << ": from " << band->top << " to " << band->bottom;
            driver.Tap("CloseAdButton");
            driver.Step();
        }
    }
}

TEST_F(AdsTest, MomentsLeadToAnAdEverySoOften) {
    std::vector<int> shownAt;
    for (int call = 1; call <= 7; ++call) {
        Ads().DispatchAdEvent(Enums::AdType::Video, Enums::AdsEventType::After3SessionsOnChampionMode);
        if (Clip()) shownAt.push_back(call);
        driver.Wait(4);
    }
    EXPECT_EQ(shownAt, (std::vector{3, 6}));
}

TEST_F(AdsTest, BoughtRemovalSparesVideosButAnEditionWithoutAdsShowsNothing) {
    GameSettings::RemovedAds = true;
    Ads().CallInterstitialAd(Note("skipped "));
    EXPECT_FALSE(Clip());
    AskForVideo();
    driver.Wait(6);

    GameSettings::RemovedAds = false;
    FindComponent<AppEventsController>()->EventData.DisableAds = true;
    Ads().CallInterstitialAd(Note("skipped "));
    AskForVideo();
    EXPECT_FALSE(Clip());
    EXPECT_EQ(answers, "skipped paid skipped ");
}

} // namespace
} // namespace QovGameLogic
