/*
 * Checks the free gift from its opening to the reveal of what was granted, and the announcement
 * overlay beside it. The fixture opens the profile view, whose status bar the gift hides, and
 * notes the service's balances before anything is given. A gift is then two GiveCoinGem requests,
 * gems before coins, which the spy records or refuses. The callback given to Show raises a
 * counter, which tells whether the gift counted as taken.
 */
#include "driver/empty_bands.h"
#include "engine/ui/text.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/status_bar/profile_view.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using Gift = FreeRewardsInterstitialController;
using protocol::FunctionPath;
using testing_support::Shape;
using testing_support::ShapedScreen;
using testing_support::ShapesToTheTallest;

class FreeGift : public GameTest {
protected:
    void SetUp() override {
        Start();
        Open(ProfileView::SceneName);
        gems = ServerBalance("HC");
        coins = ServerBalance("SC");
    }

    void OpenGift() {
        Gift::Show([this] { ++closed; });
        Settle();
    }
    // Needs an open reveal: skipping its animation comes before DONE can close it.
    void SkipReveal() {
        driver.Tap("SkipButton");
        driver.Tap("DoneButton");
        driver.Wait(1);
        Settle();
    }
    // The profile view must be open, as it is after SetUp, because the search result is
    // dereferenced.
    [[nodiscard]] static bool BarIsShown() { return FindComponent<ProfileView>()->PlayerStatusBar->IsActive(); }
    // Lists the currencies in the order of the requests, so tests can check the order and the
    // number of them at once.
    [[nodiscard]] std::vector<std::string> AskedFor() const {
        std::vector<std::string> currencies;
        for (const Json& body : spy.Sent(FunctionPath("GiveCoinGem")))
            currencies.push_back(body["currency"].AsString());
        return currencies;
    }

    ServiceSpy spy;
    int gems = 0, coins = 0, closed = 0;
};

TEST_F(FreeGift, CoinsAreAskedForOnlyOnceTheGemsAreGranted) {
    spy.Refuse(FunctionPath("GiveCoinGem"));
    OpenGift();
    // The second call comes before the first is answered. A single "HC" below shows both that it
    // sent nothing and that refused gems stop the coins.
    FindComponent<Gift>()->GrantGift();
    FindComponent<Gift>()->GrantGift();
    Settle();
    EXPECT_EQ(AskedFor(), std::vector<std::string>{"HC"});
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());
    EXPECT_EQ(ServerBalance("SC"), coins);
    EXPECT_EQ(closed, 0) << "so that the gift is offered again";

    driver.Tap("OK");
    Settle();
    // Dismissing the alert leaves the gift open, so the bar has to stay hidden until the gift
    // itself is closed.
    EXPECT_FALSE(BarIsShown());
    driver.Tap("CloseButton");
    Settle();
    EXPECT_FALSE(Scenes::IsPresent(Gift::SceneName));
    EXPECT_TRUE(BarIsShown()) << "left without a gift";
}

TEST_F(FreeGift, OnlyWhatWasGrantedIsRevealed) {
    // The coins of the gift were given once already, on another device.
    ASSERT_EQ(Call("GiveCoinGem", Json::Object({{"currency", "SC"}, {"quantity", Gift::GiftCoins()}}))["Status"], "ok");
    OpenGift();
    driver.Tap("GiftButton");
    Settle();
    // The coins are still asked for, although they were granted before; the service decides what
    // is given.
    EXPECT_EQ(AskedFor(), (std::vector<std::string>{"HC", "SC"}));
    ASSERT_TRUE(AppRewardFeedback::IsOpen());
    SkipReveal();
    EXPECT_EQ(ServerBalance("HC"), gems + Gift::GiftGems());
    EXPECT_EQ(GameSettings::gems, ServerBalance("HC"));
    // The coins granted elsewhere are the service's too, and the gems' reply showed them.
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(closed, 1);
}

// The gift's picture and prizes, or the shirt that it gives in their place, fill the room above CLAIM on any screen,
// with no wide band of bare backdrop between them and the button.
TEST_F(FreeGift, OnEveryShapeTheGiftFillsItsRoom) {
    for (const char* gift : {"freeGiftGems", "freeGiftShirt"}) {
        GameSettings::gameConfig["freeGift"] = Format(R"(["{}"])", gift);
        for (const Shape& shape : ShapesToTheTallest) {
            // The shape is set before the gift opens, so that the gift is laid out for it.
            const ShapedScreen screen{shape};
            OpenGift();
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << shape.name << ", " << gift;
            EXPECT_LT(band->share, 0.15f)
                << shape.name << ", " << gift << ": from " << band->top << " to " << band->bottom;
            // The gift must be gone before the next shape, since opening it again while it is
            // present keeps the first one.
            driver.Tap("CloseButton");
            Settle();
            ASSERT_FALSE(Scenes::IsPresent(Gift::SceneName)) << shape.name;
        }
    }
}

TEST_F(FreeGift, ASecondOpeningKeepsTheFirst) {
    OpenGift();
    // Adding 10 tells the callbacks apart: 1 means that the first alone ran, 10 the second alone
    // and 11 both.
    Gift::Show([this] { closed += 10; });
    Settle();
    driver.Tap("GiftButton");
    Settle();
    SkipReveal();
    EXPECT_EQ(closed, 1);
}

TEST_F(FreeGift, AnAnnouncementWithoutASubtitleOrDataShowsEmptyTexts) {
    FeatureInterstitialController::Show("Season 3", "", "Soon", "Season/Harbour");
    Settle();
    const auto* overlay = FindComponent<FeatureInterstitialController>();
    ASSERT_TRUE(overlay);
    // An empty subtitle has to replace whatever text the overlay held before.
    EXPECT_EQ(overlay->m_subTitle->GetText(), "");
    EXPECT_EQ(overlay->m_title->GetText(), "Season 3");
    driver.Tap("CloseButton");
    Settle();
    EXPECT_FALSE(Scenes::IsPresent(FeatureInterstitialController::SCENE_NAME));
}

} // namespace
} // namespace QovGameLogic
