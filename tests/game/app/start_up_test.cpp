/*
 * Plays the game's start-up against a service whose replies each test scripts through a shared
 * spy. Begin launches an edition and loads the settings scene over the stage; from there the
 * start-up runs by itself, and a test follows it by waiting for MockData::alreadyLoaded or by
 * closing the alerts it raises. A route's refusal or delay is set before Begin when it must meet
 * the first request, and later when only a retry or a later step is to meet it. What the spy
 * recorded then tells how often a step was sent.
 */
#include "driver/screen_reader.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/game_version_block.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

namespace Route = protocol::Route;
const std::string SetUpPath = protocol::FunctionPath("CustomizeNewPlayer");

// The base fixture launches nothing for these tests, so each one picks its edition and can script
// the service first.
class StartUpTest : public GameTest {
protected:
    void Begin(std::string edition = "online") {
        // The settings scene is added to the stage and does not replace it, so its leaving can be
        // seen as the end of the start-up.
        Launch({.edition = std::move(edition), .firstScene = Stage});
        Scenes::LoadAdditive("InitialSettings");
    }
    void AwaitText(const std::string& text) {
        // Waits for the text, since an alert may come only after a request has timed out.
        driver.Until(text, [&] { return driving::Screen::ShowsText(text); });
    }
    void CloseAlert(const char* textKey) {
        // The same button closes each alert here, so the text must be on screen first: it tells
        // which alert the tap answers.
        AwaitText(Localized(textKey));
        driver.Tap("BotaoOk");
    }
    void ExpectStarterDeck() {
        // The checks need the finished start-up, because the deck and the coins are filled in
        // along the way. Each trick ID must have its own entry in the deck's stats.
        driver.Until("start-up", [] { return MockData::alreadyLoaded; });
        EXPECT_FALSE(GameSettings::trickListIDs.empty());
        EXPECT_EQ(GameSettings::user->deckStats.size(), GameSettings::trickListIDs.size());
        EXPECT_GT(GameSettings::coins, 0);
    }

    ServiceSpy spy;
};

// The guest name takes the first six characters of the account's ID, so an ID of "A1B2C3D4" gives
// "Guest_A1B2C3". The same name must have been sent to the service.
TEST_F(StartUpTest, ANewPlayerGetsAnAccountAGuestNameCardsAndEveryStore) {
    Begin();
    ExpectStarterDeck();
    EXPECT_EQ(GameSettings::user->name, "Guest_" + BackendController::BackendId.substr(0, 6));
    EXPECT_EQ(spy.Sent(Route::DisplayName).at(0)["displayName"].Text(), GameSettings::user->name);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_TRUE(CosmeticController::isStoreLoaded);
    EXPECT_EQ(CosmeticController::cosmeticStoreItemList.size(), 21u);
    Settle();
    EXPECT_FALSE(Scenes::IsLoaded("InitialSettings"));
    EXPECT_GT(GameSettings::user->dailyTimestamp, WallClock::UtcNow());
}

TEST_F(StartUpTest, TheCardsWaitForASlowInventory) {
    // The inventory comes eight seconds late, and the start-up may not report itself loaded with
    // an empty deck.
    spy.Delay(Route::Inventory, 8);
    Begin();
    ExpectStarterDeck();
}

TEST_F(StartUpTest, ALoginThatTimesOutOffersItsRetryAfterTheFirstAlert) {
    // A delay of 1000 seconds outlasts the game's wait, so the request counts as lost although the
    // service has handled it.
    spy.Delay(Route::Login, 1000);
    Begin();
    CloseAlert("ErrorOnWatchVideoText");
    // Restored before the second alert is closed, since closing that one sends the login again.
    spy.Restore(Route::Login);
    CloseAlert("ConnectionErrorText");
    // The lost login made the account, so this one finds an account that was never set up.
    ExpectStarterDeck();
    EXPECT_EQ(spy.Sent(SetUpPath).size(), 1u);
}

TEST_F(StartUpTest, AProfileThatStaysMissingIsSetUpOnlyOnceMore) {
    // Each read finds no profile. The first miss sets the account up once more, and the second
    // ends in the alert, which makes two set-ups in all.
    spy.Answer(Route::ReadUserData, R"({"Data": {}})");
    Begin();
    CloseAlert("ConnectionErrorText");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(spy.Sent(SetUpPath).size(), 2u);
}

TEST_F(StartUpTest, AnEmptyAccountReplyAfterTheLoginEndsInTheAlertThatQuits) {
    Begin();
    // Title data is requested only after the login, so the refusal set next cannot touch the login
    // itself.
    driver.Until("the login", [this] { return !spy.Sent(Route::TitleData).empty(); });
    spy.Refuse(Route::Account);
    CloseAlert("ConnectionErrorText");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(StartUpTest, TheSpectacleGoesOnFromPackagedDataWhenTheLoginFails) {
    spy.Refuse(Route::Login);
    Begin("spectacle");
    CloseAlert("ConnectionErrorText");
    driver.Until("start-up", [] { return MockData::alreadyLoaded; });
    EXPECT_FALSE(NetworkManager::instance()->IsConnected());
    // Without a login there are no deck stats from the service, yet the packaged card 166 is
    // active.
    EXPECT_TRUE(GameSettings::user->deckStats.empty());
    EXPECT_TRUE(FindCard(GameSettings::user->activatedTricks, 166));
}

TEST_F(StartUpTest, TheSpectacleWithoutItsServiceExplainsEachOnlineButtonItOffers) {
    spy.Refuse(Route::Login);
    Begin("spectacle");
    CloseAlert("ConnectionErrorText");
    driver.Until("start-up", [] { return MockData::alreadyLoaded; });
    // The champions map, the kiosk's home, and the menu with the screens that its bar opens.
    const std::pair<const char*, const char*> buttons[] = {
        {"ChampionsMap", "RankingButton"}, {"MainMenu", "RanksButton"}, {"MainMenu", "StoreButton"}};
    for (const auto& [scene, button] : buttons) {
        SCOPED_TRACE(button);
        // Loading in single mode drops the previous scene, so each button is tried on a fresh
        // screen.
        Open(scene, LoadMode::Single);
        while (driver.TryTap("FowardButton")) driver.Wait(1);
        driver.Run(Format("settle target {}", button));
        driver.Tap(button);
        AwaitText("Available Only in Beta");
        driver.Tap("BotaoOk");
        EXPECT_FALSE(Scenes::IsLoaded("RankingScreen"));
    }
}

TEST_F(StartUpTest, AnOutdatedGameStopsAndLeadsToTheStore) {
    spy.Answer(Route::TitleData, R"({"Data": {"GameVersion": "99.0"}})");
    Begin();
    AwaitText("Your version is out of date, please download from store");
    driver.Tap("BotaoOk");
    driver.Wait(2);
    EXPECT_EQ(platform::Device::OpenedLinks().size(), 1u);
    EXPECT_FALSE(MockData::alreadyLoaded);

    // Parts are compared as numbers: 10 is above 9, though as text "1.10" sorts before "1.9". A
    // version with a further part is newer than the one it extends, an equal one is not, and text
    // without numbers never is.
    EXPECT_TRUE(GameVersionBlock::IsNewer("1.2.0", "1.2"));
    EXPECT_TRUE(GameVersionBlock::IsNewer("1.10", "1.9"));
    EXPECT_FALSE(GameVersionBlock::IsNewer("1.2", "1.2"));
    EXPECT_FALSE(GameVersionBlock::IsNewer("soon", "1.2"));
}

TEST_F(StartUpTest, StoredConsentIsUploadedUntilThatSucceeds) {
    // The upload fails during the first start. Of the two starts that follow, the first uploads
    // the consent and the second sends nothing, so one refused and one accepted request make two.
    spy.Refuse(Route::WriteUserData);
    Begin();
    platform::Preferences::SetString("GDPR_Preferences", "18;False;False;False;True");
    ExpectStarterDeck();
    spy.Restore(Route::WriteUserData);
    for (int start = 0; start < 2; ++start) {
        Settle();
        Open("InitialSettings");
        driver.Until("start-up", [] { return !Scenes::IsPresent("InitialSettings"); });
    }
    EXPECT_EQ(spy.Sent(Route::WriteUserData).size(), 2u);
    EXPECT_EQ(platform::Preferences::GetInt("PS"), 1);
}

// One step of the start-up that fails: refused at once, or left without an answer when silent.
struct BrokenStep {
    const char* name;
    std::string path;
    bool silent = false;
};

class StartUpFailureTest : public StartUpTest, public testing::WithParamInterface<BrokenStep> {};

TEST_P(StartUpFailureTest, EndsInTheAlertThatQuits) {
    const BrokenStep& step = GetParam();
    step.silent ? spy.Delay(step.path, 1000) : spy.Refuse(step.path);
    Begin();
    // A silent step first raises the time-out's alert, which a refusal skips.
    if (step.silent) CloseAlert("ErrorOnWatchVideoText");
    CloseAlert("ConnectionErrorText");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(MockData::alreadyLoaded);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Steps, StartUpFailureTest,
                         testing::Values(BrokenStep{"SetUp", SetUpPath}, BrokenStep{"TitleData", Route::TitleData},
                                         BrokenStep{"SilentTitleData", Route::TitleData, true},
                                         BrokenStep{"Inventory", Route::Inventory},
                                         BrokenStep{"Catalog", Route::Catalog},
                                         BrokenStep{"UserData", Route::ReadUserData}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace QovGameLogic
