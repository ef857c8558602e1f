/*
 * Raises the store's alerts over an empty screen and checks their title, message, picture and
 * buttons. One test body runs for each row of the table at the end: the row's function raises the
 * alert, a few frames pass, and the AlertView found is compared with the row's expectations. No
 * game is started, so the fixture supplies the single scene that the alerts need.
 */
#include "game/economy/purchases/store_alerts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/art/emblems.h"
#include "game/ui/alerts/alert_view.h"

namespace QovGameLogic {
namespace {

struct StoreAlertCase {
    const char* name;
    // Both this and picture are functions because the table is built before any test has a screen;
    // they are called inside the test body.
    std::function<void()> raise;
    std::string title, message;
    /// The picture beside the sentence.
    std::function<SpritePtr()> picture;
};

// GoogleTest finds this by its name and prints the case's name when a test fails, instead of the
// bytes of the struct.
void PrintTo(const StoreAlertCase& alert, std::ostream* out) {
    *out << alert.name;
}

/// An empty screen to raise the store's alerts over.
class StoreAlertsTest : public testing::TestWithParam<StoreAlertCase> {
protected:
    // Members are initialised before the constructor's body, so the scene declared below is
    // already registered when it is loaded here.
    StoreAlertsTest() { Scenes::Load("Screen"); }

    const SceneRegistration screen{"Screen", [](Scene&) {}};
};

// Every answer to a purchase shows what it is about beside its sentence, as the kit's modal does, and keeps its
// words and its one OK.
TEST_P(StoreAlertsTest, ShowsItsWordsBesideThePictureOfWhatItIsAbout) {
    GetParam().raise();
    // Three short steps, 0.06 seconds in all, let the alert be built before it is looked up.
    for (int i = 0; i < 3; ++i) Application::Step(0.02f);
    AlertView* alert = FindComponent<AlertView>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title->GetText(), GetParam().title);
    EXPECT_EQ(alert->message->GetText(), GetParam().message);
    EXPECT_TRUE(alert->ok->node().IsActiveInHierarchy());
    // With Yes hidden, OK is the only one of the two that can answer.
    EXPECT_FALSE(alert->yes->node().IsActiveInHierarchy());
    ASSERT_TRUE(alert->picture->node().IsActiveInHierarchy());
    EXPECT_EQ(alert->picture->sprite, GetParam().picture());
    // The alert is answered so that it is not left open for the next case.
    alert->ok->Click();
}

// Refused appears twice because its outcome picks the words and the picture: a plain refusal shows
// the Miss mark, while a stale price shows the sprite of the currency passed in, here gems. Each
// name becomes part of a test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, StoreAlertsTest,
    testing::Values(
        StoreAlertCase{"TooFewGems", [] { StoreAlerts::NotEnough(protocol::Currency::Gems); }, "Not enough gems",
                       "You need more gems for this.", kit::GemSprite},
        StoreAlertCase{"TooFewCoins", [] { StoreAlerts::NotEnough(protocol::Currency::Coins); }, "Not enough coins",
                       "You need more coins for this item. Win challenges and open bags to earn them!",
                       kit::CoinSprite},
        StoreAlertCase{"GemsBought", [] { StoreAlerts::GemsBought(80); }, "Gems!", "80 gems are now yours.",
                       kit::GemSprite},
        StoreAlertCase{"CoinsBought", [] { StoreAlerts::CoinsBought(500); }, "Coins!", "500 coins are now yours.",
                       kit::CoinSprite},
        StoreAlertCase{"Declined", [] { StoreAlerts::Problem("PurchaseDeclinedText"); }, "No purchase",
                       "The payment was declined. Nothing was charged.",
                       [] { return kit::MarkSprite(kit::Mark::Miss); }},
        StoreAlertCase{"Refused", [] { StoreAlerts::Refused(PurchaseOutcome::Refused, protocol::Currency::Coins); },
                       "No purchase", "The purchase did not go through. Please try again: you never pay twice.",
                       [] { return kit::MarkSprite(kit::Mark::Miss); }},
        StoreAlertCase{"NewPrice", [] { StoreAlerts::Refused(PurchaseOutcome::StalePrice, protocol::Currency::Gems); },
                       "New price",
                       "The price has changed since it was shown. Nothing was charged: here is the new one.",
                       kit::GemSprite},
        StoreAlertCase{"PackBought", StoreAlerts::NicePack, "Wooow!", "Great deal! It is all yours.",
                       [] { return kit::MarkSprite(kit::Mark::Perfect); }},
        StoreAlertCase{"Thanks", [] { StoreAlerts::Congratulate({}); }, "Wow!",
                       "Congratulations, and thanks for your support!",
                       [] { return kit::MarkSprite(kit::Mark::Perfect); }}),
    [](const testing::TestParamInfo<StoreAlertCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QovGameLogic
