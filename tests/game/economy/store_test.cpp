#include "base/package.h"
#include "driver/empty_bands.h"
#include "driver/screen_faults.h"
#include "engine/core/screen_shape.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/client/timeout_controller.h"
#include "game/competitions/daily_goals/daily_reset.h"
#include "game/data/game_settings.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/offers/interstitial_controller.h"
#include "game/economy/offers/star_gift.h"
#include "game/economy/offers/store_legendary_package.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/purchase_sheet.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/shop_tabs/shop_nav_controller.h"
#include "game/economy/shop_tabs/shop_screen_controller.h"
#include "game/economy/store/app_store_menu.h"
#include "game/economy/store/generic_modal_helper.h"
#include "game/economy/store/intense_training_consumable_item.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/art/emblems.h"
#include "game/kit/views/card_view.h"
#include "game/kit/views/list_rows.h"
#include "game/kit/views/modal_layout.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/alerts/alert_view.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/backend/service_link.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using protocol::FunctionPath;

// The device writes the bare number as its own language does, and the player reads each price as the game's language
// writes it, whichever the device's is.
TEST(Prices, AreReadAsTheDeviceWritesThemAndWrittenAsTheGamesLanguageDoes) {
    platform::Device::Facts().language = "en";
    EXPECT_EQ(FullPrice(800, 20), 1000);
    const std::vector<std::tuple<const char*, const char*, std::string, std::string>> cases{
        // The game's language, the device's, the price as the device gives it, and as it is then read.
        {"en", "en", "$4.99", "$24.95"},          {"en", "pt-BR", "$4,99", "$24.95"},
        {"pt-BR", "en", "US$ 4.99", "US$ 24,95"}, {"pt-BR", "pt-BR", "US$ 4,99", "US$ 24,95"},
        {"pt-BR", "en", "R$ 4.99", "R$ 24,95"},   {"pt-BR", "pt-BR", "4,99", "24,95"},
    };
    for (const auto& [language, device, given, read] : cases) {
        LocalizationManager::ChangeLanguage(language);
        platform::Device::Facts().language = device;
        const std::string number = platform::Product{.cents = 499}.Price();
        EXPECT_EQ(FullPriceText(CurrencySignOf(given), ParseDevicePrice(number), 80), read)
            << language << " " << device;
    }
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(PriceAsRead("USD", 99), "US$ 0,99");
    EXPECT_EQ(PriceAsRead("USD", 149900), "US$ 1.499,00");
    EXPECT_EQ(PriceAsRead("EUR", 499), "EUR 4,99");
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(PriceAsRead("USD", 99), "$0.99");
    EXPECT_EQ(PriceAsRead("USD", 149900), "$1,499.00");
    platform::Device::Facts().language = "en";
    EXPECT_EQ(CurrencySignOf("free"), "");
    EXPECT_EQ(InterstitialController::GetCurrency("US$4.99"), "US$");
    EXPECT_EQ(InterstitialController::GetCurrency("4.99"), "");
    EXPECT_EQ(MinorUnits("14,99"), 1499);
    EXPECT_EQ(MinorUnits("15"), 0);
}

class StoreTest : public GameTest {
protected:
    void Play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.Run(line);
    }

    void OpenStore() {
        Open(AppStoreMenu::SceneName);
        driver.Run("until text " + PriceAsRead("USD", 999));
        driver.Run("wait 1");
    }

    void ExpectMirrored() {
        Settle();
        EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
        EXPECT_EQ(GameSettings::gems, ServerBalance("HC"));
        const Json inventory = ServiceClient::Exchange(protocol::Route::Inventory, Json::Object());
        for (const ItemInstance& item : FromJson<InventoryResult>(inventory).Inventory) {
            if (const auto trickId = ParseInt(item.ItemId)) {
                EXPECT_TRUE(StarGift::IsOwned(GameSettings::GetCardModel(*trickId))) << item.ItemId;
                if (item.ItemClass == protocol::StarItemClass) continue;
                EXPECT_EQ(GameSettings::GetCardModel(*trickId)->cards, item.RemainingUses) << item.ItemId;
            } else if (item.CustomData.contains("skins")) {
                const auto held = std::ranges::find(GameSettings::inventory, item.ItemId, &ItemInstance::ItemId);
                ASSERT_NE(held, GameSettings::inventory.end()) << item.ItemId;
                EXPECT_EQ(held->CustomData["skins"], item.CustomData.at("skins")) << item.ItemId;
            }
        }
    }

    void GetRich() {
        Call("GiveCoinGem", Json::Object({{"currency", "SC"}, {"quantity", 10'000}}));
        Call("GiveCoinGem", Json::Object({{"currency", "HC"}, {"quantity", 1000}}));
        GameSettings::coins += 10'000;
        GameSettings::gems += 1000;
    }

    /// What the store holds: every shelf and offer; the same once the featured offer under its title is bought; or
    /// the offline edition's coins alone.
    enum class Stock { Full, FeaturedBought, CoinsAlone };
    struct Stocked {
        Stock stock;
        const char* language;
    };
    static constexpr std::array StocksInBothLanguages{
        Stocked{Stock::Full, "en"},    Stocked{Stock::FeaturedBought, "en"},    Stocked{Stock::CoinsAlone, "en"},
        Stocked{Stock::Full, "pt-BR"}, Stocked{Stock::FeaturedBought, "pt-BR"}, Stocked{Stock::CoinsAlone, "pt-BR"}};

    /// A new player's game, on a data folder of its own, in that language and in the edition that stocks the store so.
    void StartWith(Stocked stocked, const Files::TemporaryFolder& data) {
        Application::Shutdown();
        Launch({.dataFolder = data.Root(),
                .edition = stocked.stock == Stock::CoinsAlone ? "offline" : "online",
                .language = stocked.language,
                .firstScene = Stage});
        Scenes::LoadAdditive("InitialSettings");
        driver.Until("start-up", [] { return MockData::alreadyLoaded; });
        Settle();
        if (stocked.stock == Stock::FeaturedBought) GetRich();
    }

    /// Opens the store so stocked: the featured offer is bought there, and leaves its column empty under the title.
    void OpenStore(Stock stock) {
        if (stock == Stock::CoinsAlone) {
            Open(AppStoreMenu::SceneName);
            return Play({"until target CoinTile2", "wait 1"});
        }
        OpenStore();
        if (stock != Stock::FeaturedBought) return;
        Play({"tap FeaturedTile", "until scene AlertScreen", "tap BotaoOk", "until gone AlertScreen", "wait 2"});
        const Node* const featured = FindNode("FeaturedTile");
        EXPECT_TRUE(!featured || !featured->IsActiveInHierarchy()) << "the featured offer was not bought";
    }

    static std::string Named(Stocked stocked, std::string_view shape) {
        constexpr std::array names{"the full store", "the store with its featured offer bought", "the offline store"};
        return Format("{0} in {1} on the {2}", names[static_cast<int>(stocked.stock)], stocked.language, shape);
    }
};

TEST_F(StoreTest, EveryDealLeavesTheInventoryEqualToTheServices) {
    Start();
    GetRich();
    OpenStore();
    Play({"tap DealTile0", "until text Got it", "tap DealTile2", "tap BotaoOk", "tap DealTile3", "tap BotaoOk",
          "tap DealTile4", "tap BotaoOk", "tap FeaturedTile", "tap BotaoOk", "tap TrainingTile2", "tap SkipButton",
          "until gone RewardFeedbackScene"});
    ExpectMirrored();
}

// A card deal's tile writes the trick's name under its card, clear of it, at a size that reads.
TEST_F(StoreTest, ACardDealsNameStandsUnderItsCard) {
    Start();
    OpenStore();
    int cards = 0;
    for (const kit::CardView* card : Instances<kit::CardView>::Active()) {
        const Node* tile = card->node().Parent();
        while (tile && !tile->name.starts_with("DealTile")) tile = tile->Parent();
        if (!card->node().IsActiveInHierarchy() || !tile) continue;
        ++cards;
        Text& name = *tile->FindChild("Name")->Get<Text>();
        EXPECT_LE(name.node().WorldBounds().max.y, card->node().WorldBounds().min.y)
            << name.GetText() << " on its card";
        EXPECT_FALSE(card->nameplate) << name.GetText() << " has an empty nameplate";
        EXPECT_GE(name.Fitted().size, 22) << name.GetText();
    }
    EXPECT_GT(cards, 0) << "no card deal in the store";
}

// A shown balance that was wrong before, as after a grant whose reply was lost, is put right by the purchase's reply:
// the game copies both balances from it rather than taking the price off its own.
TEST_F(StoreTest, APurchaseShowsBothBalancesAsTheServiceHoldsThem) {
    Start();
    GetRich();
    GameSettings::coins += 777;
    GameSettings::gems -= 3;
    bool bought = false;
    BuyWithCurrency({"coins_small", protocol::CatalogName, "coins", protocol::Currency::Gems, 30},
                    [&] { bought = true; });
    Settle();
    EXPECT_TRUE(bought);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(GameSettings::gems, ServerBalance("HC"));
}

// The offline edition has no bags to open, nor the lesson after the first one that lifts the store's lock: its store
// stands open, and a pack of coins pays its coins for the gems it costs, both kept for the next start. The status bar
// shows the gems that the packs cost, where it showed the coins alone and a tap took gems from a balance out of sight;
// it offers no way to buy gems, which this edition does not sell.
TEST_F(StoreTest, TheOfflineStoreStandsOpenAndItsCoinPacksPayTheirCoins) {
    Start("offline");
    Open(ProfileView::SceneName);
    const auto gemsShown = [] {
        const Node* const wallet = FindNode("GemsButton");
        if (!wallet || !wallet->IsActiveInHierarchy()) return std::string{"none"};
        EXPECT_EQ(wallet->Get<Button>(), nullptr) << "a way to buy gems";
        EXPECT_EQ(wallet->FindDescendant("Plus"), nullptr) << "a way to buy gems";
        return wallet->FindDescendant("Value")->Get<Text>()->GetText();
    };
    Open(AppStoreMenu::SceneName);
    Play({"until target CoinTile0", "wait 1", "expect no text unlock the store"});
    // What the tile says it sells, and for how much.
    const Node& tile = *FindNode("CoinTile0");
    const auto figure = [&tile](std::string_view part) {
        const Node* const node = tile.FindDescendant(part);
        const Text* const text = node ? node->GetInChildren<Text>() : nullptr;
        return text ? ParseInt(Replace(Replace(text->GetText(), "×", ""), ",", "")).value_or(0) : 0;
    };
    const int pack = figure("Quantity"), price = figure("Price");
    ASSERT_GT(pack, 0);
    ASSERT_GT(price, 0);
    const int coins = GameSettings::coins, gems = GameSettings::gems;
    EXPECT_EQ(gemsShown(), LocalizedDigits(gems));
    Play({"tap CoinTile0", "until scene AlertScreen", "tap BotaoOk"});
    Settle();
    EXPECT_EQ(GameSettings::coins, coins + pack);
    EXPECT_EQ(GameSettings::gems, gems - price);
    EXPECT_EQ(gemsShown(), LocalizedDigits(gems - price));
    // The game keeps both balances itself: a new start finds them as they were left, not the packaged gems again.
    Application::Shutdown();
    Start("offline");
    EXPECT_EQ(GameSettings::coins, coins + pack);
    EXPECT_EQ(GameSettings::gems, gems - price);
}

// The offline edition's store holds its coin packs alone: they stand larger, on every shape, so that the page is not a
// strip of small tiles over half an empty one, and the third stands in the middle under the two, where it stood alone
// at the left of its row. The shelf stands where every shelf of the store stands, under the title at the list's gap:
// widened gaps had stood it in the middle of the tallest phone's page, apart from its title, as no shelf stands in the
// store. What a tall page leaves below it goes to its tiles, laid out taller, where the tallest phone stood a band of
// nearly a quarter of its height bare between the shelf and the menu's bar.
TEST_F(StoreTest, OnEveryShapeTheOfflineStoresCoinsFillItsPageUnderTheTitle) {
    Start("offline");
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore(Stock::CoinsAlone);
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shaped.name;
        EXPECT_LT(band->share, 0.15f) << shaped.name << ": from " << band->top << " to " << band->bottom;
        EXPECT_EQ(driving::ScreenFaults::Find(), std::vector<std::string>{}) << shaped.name;
        const Bounds2 shelf = FindNode("CoinsSection")->WorldBounds();
        EXPECT_GT(FindNode("CoinTile0")->WorldBounds().Size().x, StoreTiles::Size.x * 1.4f)
            << shaped.name << ": a strip of small tiles";
        const float title = FindNode("List")->Get<ScrollView>()->content->Children().front()->WorldBounds().min.y;
        EXPECT_NEAR(title - shelf.max.y, kit::Gap, 1) << shaped.name << ": the shelf stands apart from its title";
        const float navigation = FindNode("Navigation")->WorldBounds().max.y;
        EXPECT_GE(FindNode("CoinTile2")->WorldBounds().min.y, navigation) << shaped.name << ": under the navigation";
        const auto middle = [](const char* tile) { return FindNode(tile)->WorldBounds().Centre().x; };
        EXPECT_NEAR(middle("CoinTile2"), (middle("CoinTile0") + middle("CoinTile1")) / 2, 1)
            << shaped.name << ": the lone pack stands off the middle";
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

TEST_F(StoreTest, AFailedRequestCostsNothingAndLeavesItsTileWorking) {
    Start();
    GetRich();
    OpenStore();
    ServiceSpy spy;
    const std::string paths[] = {FunctionPath("GrantFreeBannerItem"), FunctionPath("GiveCoinGem"),
                                 FunctionPath("PurchaseTraining"), protocol::Route::Purchase};
    for (const std::string& path : paths) spy.Refuse(path);
    for (const char* tile :
         {"DealTile0", "DealTile1", "DealTile2", "DealTile3", "TrainingTile0", "TrainingTile1", "CoinTile0"}) {
        SCOPED_TRACE(tile);
        driver.Tap(tile);
        Play({"until scene AlertScreen", "expect no text Not enough", "tap BotaoOk", "expect no text Got it"});
        ExpectMirrored();
    }
    EXPECT_EQ(spy.Sent(FunctionPath("PurchaseTraining")).size(), 2u);
    EXPECT_FALSE(Preferences::HasKey(IntenseTrainingConsumableItem::VideoTakenKey));

    for (const std::string& path : paths) spy.Restore(path);
    Play({"tap TrainingTile0", "until scene RewardFeedbackScene"});
    EXPECT_TRUE(Preferences::HasKey(IntenseTrainingConsumableItem::VideoTakenKey));
}

TEST_F(StoreTest, AVideoBagAnsweredAfterTheWatchdogIsShownAndTheNextBagIsPaidFor) {
    Start();
    GetRich();
    OpenStore();
    ServiceSpy spy;
    const std::string path = FunctionPath("PurchaseTraining");
    // Past the watchdog, short of the link giving the request up.
    spy.Delay(path, TimeoutController::TIMEOUT + 5);
    Play({"tap TrainingTile0", "until scene AlertScreen", "tap BotaoOk", "until scene RewardFeedbackScene",
          "tap SkipButton", "until gone RewardFeedbackScene"});
    EXPECT_TRUE(Preferences::HasKey(IntenseTrainingConsumableItem::VideoTakenKey));
    ExpectMirrored();

    spy.Restore(path);
    const int gems = GameSettings::gems;
    Play({"tap TrainingTile0", "until scene RewardFeedbackScene", "tap SkipButton", "until gone RewardFeedbackScene"});
    EXPECT_LT(GameSettings::gems, gems) << "a second free bag";
    EXPECT_FALSE(spy.Sent(path).back()["isTutorial"].AsBool());
    ExpectMirrored();
}

TEST_F(StoreTest, ARefusedFreeBagSaysThatTodaysIsTakenAndTheTileTurnsToGems) {
    Start();
    GetRich();
    OpenStore();
    ServiceSpy spy;
    const std::string path = FunctionPath("PurchaseTraining");
    spy.Answer(path, R"({"result": "Error: not enough gems"})");
    Play({"tap TrainingTile0", "until text taken", "expect no text Not enough", "tap BotaoOk"});
    EXPECT_TRUE(Preferences::HasKey(IntenseTrainingConsumableItem::VideoTakenKey));
    Play({"tap TrainingTile1", "until text Not enough gems", "tap BotaoOk"});
    ExpectMirrored();
}

TEST_F(StoreTest, AVideoBagWithoutAVideoLeavesTheTrainingTilesWorking) {
    Start();
    GetRich();
    OpenStore();
    const auto expectTilesWork = [&] {
        Play({"tap TrainingTile0", "until scene AlertScreen", "tap BotaoOk", "tap TrainingTile1",
              "until scene RewardFeedbackScene", "tap SkipButton", "until gone RewardFeedbackScene"});
        ExpectMirrored();
    };
    Play({"ads down"});
    expectTilesWork();
    EXPECT_FALSE(Preferences::HasKey(IntenseTrainingConsumableItem::VideoTakenKey));

    // An edition without ads sells the video bag for gems.
    Play({"back", "until gone StoreMenu"});
    FindComponent<AppEventsController>()->EventData.DisableAds = true;
    OpenStore();
    const int gems = GameSettings::gems;
    Play({"tap TrainingTile0", "until scene RewardFeedbackScene", "tap SkipButton", "until gone RewardFeedbackScene"});
    EXPECT_LT(GameSettings::gems, gems);
    ExpectMirrored();
}

TEST_F(StoreTest, TheDealsAreAskedForOnceADayAndAnOfferGoesWhenItsTimeIsUp) {
    Start();
    ServiceSpy spy;
    OpenStore();
    Play({"back", "until gone StoreMenu"});
    EXPECT_FALSE(AppStoreMenu::OPENED);

    WallClock::Freeze(WallClock::UtcNow().Date().AddDays(1).AddSeconds(-8));
    OpenStore();
    EXPECT_EQ(spy.Sent(FunctionPath("GetCorrectBanner")).size(), 1u);
    const Ref<Node> offer{FindNode("FeaturedTile")};
    EXPECT_TRUE(offer);
    const std::string yesterdays = Preferences::GetString(AppStoreMenu::DealsKey);
    driver.Wait(10);
    // The day's offer goes at its time, and the store open meanwhile asks for the new day's deals.
    EXPECT_TRUE(!offer || !offer->IsActiveInHierarchy());
    EXPECT_EQ(spy.Sent(FunctionPath("GetCorrectBanner")).size(), 2u);
    EXPECT_NE(Preferences::GetString(AppStoreMenu::DealsKey), yesterdays);

    // The next start keeps the day's deals.
    Play({"back", "until gone StoreMenu"});
    RunDailyResetIfDue();
    Settle();
    OpenStore();
    EXPECT_EQ(spy.Sent(FunctionPath("GetCorrectBanner")).size(), 2u);
}

/// What each deal's tile shows, as its shown texts read in order.
std::vector<std::string> DealTexts() {
    std::vector<std::string> tiles;
    for (const Node* tile : FindNodes([](const Node& node) { return node.name.starts_with("DealTile"); })) {
        if (!tile->IsActiveInHierarchy()) continue;
        std::string shown = tile->name + ":";
        const std::function<void(const Node&)> read = [&](const Node& node) {
            if (!node.IsActiveInHierarchy()) return;
            if (const Text* text = node.Get<Text>()) shown += " " + text->GetText();
            for (const Node* child : node.Children()) read(*child);
        };
        read(*tile);
        tiles.push_back(std::move(shown));
    }
    return tiles;
}

// The first visit of a new day shows the day's deals as a later visit does: the tiles that showed yesterday's deals
// are given today's, and kept yesterday's discount on their seals, which read the rate only the first time.
TEST_F(StoreTest, TheFirstVisitOfANewDayShowsItsDealsAsALaterVisitDoes) {
    Start();
    OpenStore();
    const std::vector<std::string> yesterdays = DealTexts();
    Play({"back", "until gone StoreMenu"});
    WallClock::Freeze(GameSettings::user->dailyTimestamp + TimeSpan::FromHours(1));
    OpenStore();
    Play({"wait 2"});
    const std::vector<std::string> first = DealTexts();
    Play({"back", "until gone StoreMenu"});
    OpenStore();
    Play({"wait 2"});
    ASSERT_NE(first, yesterdays) << "the new day brought the same deals";
    EXPECT_EQ(first, DealTexts());
}

// A store left open past the day's end renews its deals once the next day has begun, and their countdown runs on to
// the next day's end, where it stood at "00h 00m 00s" over the old day's deals for as long as the store stayed open.
TEST_F(StoreTest, AStoreLeftOpenPastTheDaysEndRenewsItsDealsAndCountsDownAgain) {
    Start();
    ServiceSpy spy;
    WallClock::Freeze(WallClock::UtcNow().Date().AddDays(1).AddSeconds(-8));
    OpenStore();
    const std::string yesterdays = Preferences::GetString(AppStoreMenu::DealsKey);
    driver.Wait(20);
    EXPECT_EQ(spy.Sent(FunctionPath("GetCorrectBanner")).size(), 2u);
    EXPECT_NE(Preferences::GetString(AppStoreMenu::DealsKey), yesterdays);
    const std::string clock = FindComponent<AppStoreMenu>()->dailyDealCountdownText->GetText();
    EXPECT_THAT(clock, testing::HasSubstr("23h 59m")) << clock;
}

// The deals' countdown follows the clock, as the featured pack's does, also while no frame is drawn, as on a phone
// locked overnight with the store on screen: woken past the day's end, the store renews its deals, where they stayed
// the old day's with their countdown where the last frame had left it.
TEST_F(StoreTest, AStoreWokenPastTheDaysEndRenewsItsDeals) {
    Start();
    ServiceSpy spy;
    OpenStore();
    WallClock::Advance(TimeSpan::FromHours(13));
    driver.Wait(8);
    EXPECT_EQ(spy.Sent(FunctionPath("GetCorrectBanner")).size(), 2u);
    const std::string clock = FindComponent<AppStoreMenu>()->dailyDealCountdownText->GetText();
    EXPECT_THAT(clock, testing::HasSubstr("22h 59m")) << clock;
}

// While the service has not yet answered an ask for the new day, a second ask is let be, so that the new day begins,
// and its goals are drawn, once: a store left open past the day's end asks again every few seconds, and the menu's
// goals ask too.
TEST_F(StoreTest, AskedForTheNewDayAgainBeforeItsAnswerTheServiceIsAskedOnce) {
    Start();
    ServiceSpy spy;
    spy.Delay(FunctionPath("UpdateUserTimestamp"), 4);
    WallClock::Freeze(GameSettings::user->dailyTimestamp + TimeSpan::FromSeconds(1));
    for (int ask = 0; ask < 3; ++ask) {
        RunDailyResetIfDue();
        driver.Wait(1);
    }
    driver.Wait(5);
    EXPECT_EQ(spy.Sent(FunctionPath("UpdateUserTimestamp")).size(), 1u);
    EXPECT_GT(GameSettings::user->dailyTimestamp, WallClock::UtcNow()) << "the new day has not begun";
}

// A bundle that names no end ends now by the service's clock, which is UTC, as the other ends are: it ended hours
// later or earlier on a device east or west of UTC.
TEST_F(StoreTest, ABundleWithNoEndEndsNowInEveryZone) {
    Start();
    for (const int hours : {3, -5}) {
        WallClock::Freeze(DateTime{2027, 3, 10, 12}, TimeSpan::FromHours(hours));
        const protocol::RotateBanner nameless{.BundleName = "no_such_bundle", .EndDate = DateTime{2027, 3, 11}};
        EXPECT_EQ(AppStoreMenu::GetEndTime(nameless), DateTime(2027, 3, 10, 12)) << "at UTC" << std::showpos << hours;
    }
}

TEST_F(StoreTest, ASupporterPackThatBrokeOffGoesOnWithNoSecondCharge) {
    Start();
    OpenStore();
    Play({"tap SupporterTile", "tap CancelPurchaseButton", "tap BotaoOk"});
    EXPECT_FALSE(StoreLegendaryPackage::AlreadyPurchased());

    ServiceSpy spy;
    spy.Refuse(FunctionPath("SaveCosmeticSkinData"));
    Play({"tap SupporterTile", "tap ConfirmPurchaseButton", "tap BotaoOk", "tap PlayTab", "until gone StoreMenu"});
    EXPECT_EQ(GameSettings::gems, 50);

    // This time the gems are granted, but their reply comes too late.
    spy.Restore(FunctionPath("SaveCosmeticSkinData"));
    spy.Delay(FunctionPath("GiveCoinGem"), 60);
    OpenStore();
    Play({"tap SupporterTile", "until scene AlertScreen", "tap BotaoOk", "wait 60"});
    spy.Restore(FunctionPath("GiveCoinGem"));
    Play({"tap SupporterTile", "until text Congratulations", "tap BotaoOk", "wait 1"});

    ExpectMirrored();
    EXPECT_EQ(GameSettings::gems, 950);
    EXPECT_EQ(GameSettings::coins, 10'400);
    EXPECT_TRUE(GameSettings::RemovedAds);
    EXPECT_FALSE(FindNode("SupporterTile"));
}

TEST_F(StoreTest, TheSupporterStarComesAlsoWhenItsAlertCannotShow) {
    Start();
    OpenStore();
    ServiceSpy spy;
    spy.Delay(FunctionPath("GiveCoinGem"), 3);
    Play({"tap SupporterTile", "tap ConfirmPurchaseButton", "wait 1"});
    ASSERT_TRUE(AlertBox::Alert("Busy", "Another alert is open"));
    driver.Wait(10);
    Settle();
    EXPECT_TRUE(StarGift::IsOwned(GameSettings::GetCardModel(ActorList::Varsko)));
    EXPECT_TRUE(GameSettings::RemovedAds);
    EXPECT_FALSE(FindNode("SupporterTile"));
    ExpectMirrored();
}

TEST_F(StoreTest, TheWrapperReportsOnlyItsOwnPurchaseAndKeepsOneThatNobodyHeard) {
    Start();
    const auto create = [] {
        auto& iap = Node::Create("Wrapper").Add<IAPController>();
        iap.AddProduct("gems_small", ProductType::Consumable);
        iap.InitializePurchasing();
        return &iap;
    };
    std::vector<bool> answers;
    const auto record = [&](const std::string&, bool success) { answers.push_back(success); };

    IAPController* iap = create();
    iap->BuyProductID("gems_small", record);
    Settle();
    iap->BuyProductID("gems_large", record);
    iap->BuyProductID("gems_small", record);
    iap->ProcessPurchase({.id = "gems_medium"});
    iap->node().Destroy();
    Play({"tap ConfirmPurchaseButton", "until gone PurchaseSheet"});
    EXPECT_EQ(answers, (std::vector{false, false}));

    iap = create();
    Settle();
    iap->BuyProductID("gems_small", record);
    Settle();
    EXPECT_EQ(answers, (std::vector{false, false, true}));
    EXPECT_FALSE(Scenes::IsPresent("PurchaseSheet"));
}

/// The shapes of the pictures under a node, depth first.
void CollectPictureShapes(const Node& node, std::vector<float>& shapes) {
    for (const Node* child : node.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->Get<Image>()) shapes.push_back(child->WorldBounds().Size().y / child->WorldBounds().Size().x);
        CollectPictureShapes(*child, shapes);
    }
}

// A wider screen lays the store's tiles out wider, each shelf of three and each wide offer spanning the list as on a
// phone, where they kept to a phone-wide block in the middle; none is stretched: a shelf's tiles are laid out no more
// than `WiderTiles` wider for their height, and no more than a quarter taller where the list takes its room, and a
// tile or a wide offer, laid out wider or taller, keeps the shapes of its pictures.
TEST_F(StoreTest, OnEveryShapeTheTilesSpanTheListUnstretched) {
    Start();
    std::map<std::string, std::vector<float>> phonePictures;
    for (const testing_support::Shape& shaped : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        const std::string_view shape = shaped.name;
        const float listWidth = FindNode("List")->WorldBounds().Size().x;
        std::map<std::string, Bounds2> rows;
        for (const Node* tile : FindNodes([](const Node& node) {
                 return node.name.ends_with("Tile") || node.name.starts_with("DealTile") ||
                        node.name.starts_with("GemTile") || node.name.starts_with("TrainingTile") ||
                        node.name.starts_with("CoinTile");
             })) {
            const Bounds2 box = tile->WorldBounds();
            const std::string kind = tile->name.substr(0, tile->name.find_first_of("0123456789"));
            if (kind != tile->name) {
                // Laid out taller into the room of its screen at most, never wider than its height would have it.
                const float shapeOfTile = box.Size().y / box.Size().x,
                            laidOut = StoreTiles::Size.y / StoreTiles::Size.x;
                EXPECT_GE(shapeOfTile, laidOut / (1 + StoreTiles::WiderTiles) - 0.01f)
                    << shape << ": " << tile->name << " is stretched";
                EXPECT_LE(shapeOfTile, laidOut * 1.25f + 0.01f) << shape << ": " << tile->name << " is drawn too tall";
            }
            std::vector<float> pictures;
            CollectPictureShapes(*tile, pictures);
            const std::vector<float>& phone = phonePictures.try_emplace(tile->name, pictures).first->second;
            ASSERT_EQ(pictures.size(), phone.size()) << shape << ": " << tile->name;
            for (size_t index = 0; index < pictures.size(); ++index)
                EXPECT_NEAR(pictures[index], phone[index], 0.01f) << shape << ": a picture of " << tile->name;
            Bounds2& row = rows.try_emplace(kind, box).first->second;
            row = {glm::min(row.min, box.min), glm::max(row.max, box.max)};
        }
        EXPECT_GE(rows.size(), 6U) << shape;
        for (const auto& [kind, row] : rows)
            EXPECT_GT(row.Size().x, listWidth * 0.9f) << shape << ": the " << kind << "s keep to the middle";
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

// A tablet is wider than the drawn shape but no taller, in points: its shelves' tiles and its wide offers grow a
// little and span the list, the shelves' tiles laid out wider and the offers with more room between their words and
// their figure, where the tiles grew with the width alone and the offers still do, 1.36 times a
// phone's. (A taller phone lays its featured offer out taller, into the room that the next shelf leaves: see
// OnEveryShapeTheStoreOpensOnWholeShelvesAboveTheMenusBar.)
TEST_F(StoreTest, AWiderScreenSpreadsTheStoreRatherThanShowingFewerRows) {
    Start();
    std::map<std::string, float> phoneShares;
    for (const testing_support::Shape& shaped : {testing_support::Phone, testing_support::Tablet}) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        const float listHeight = FindNode("List")->WorldBounds().Size().y;
        for (const char* name : {"DealTile0", "FeaturedTile", "SupporterTile", "RemoveAdsTile"}) {
            const float share = FindNode(name)->WorldBounds().Size().y / listHeight;
            const float phone = phoneShares.try_emplace(name, share).first->second;
            EXPECT_LE(share, phone * 1.16f) << shaped.name << ": " << name << " takes " << share << " of the list";
        }
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

// What a phone shows whole of the store as it opens, a tablet, no taller, shows whole too: the second row of the daily
// deals stood cut by the menu's bar.
TEST_F(StoreTest, ATabletShowsWholeWhatAPhoneShowsAsTheStoreOpens) {
    Start();
    std::set<std::string> wholeOnAPhone;
    for (const testing_support::Shape& shaped : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        const Bounds2 list = FindNode("List")->WorldBounds();
        const std::vector<Node*> tiles = FindNodes([](const Node& node) {
            return node.name.ends_with("Tile") || node.name.starts_with("DealTile") || node.name.starts_with("GemTile");
        });
        for (const Node* tile : tiles) {
            const Bounds2 box = tile->WorldBounds();
            const bool whole = box.min.y >= list.min.y && box.max.y <= list.max.y;
            if (shaped.name == testing_support::Phone.name && whole) wholeOnAPhone.insert(tile->name);
            EXPECT_TRUE(whole || !wholeOnAPhone.contains(tile->name)) << shaped.name << ": " << tile->name << " is cut";
        }
        EXPECT_GE(wholeOnAPhone.size(), 7U);
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

// The stand-in store knows its products by English titles alone, where a device's store would speak the player's
// language.
TEST_F(StoreTest, TheSheetNamesEveryProductInTheGamesLanguage) {
    Start();
    LocalizationManager::ChangeLanguage("pt-BR");
    for (const auto& product : FromJson<std::vector<platform::Product>>(Package::ReadJson("purchases/products.json")))
        EXPECT_NE(PurchaseSheet::ProductName(product), product.title) << product.id;
}

TEST_F(StoreTest, TheWindowThatOpensASheetStepsBackUntilItIsAnswered) {
    Start();
    Preferences::DeleteKey(FeaturedPackStore::FEATURE_PACK_ONCE);
    InterstitialController::Show("Rooftop Pack", WallClock::UtcNow().AddHours(5), 50);
    Play({"until text $5.98", "tap PurchaseButton", "until scene PurchaseSheet"});
    const std::vector<kit::ModalLayout*> windows = Instances<kit::ModalLayout>::Active();
    ASSERT_EQ(windows.size(), 1U);
    EXPECT_EQ(windows.front()->node().GetScene()->Name(), PurchaseSheet::SceneName);

    Play({"tap CancelPurchaseButton", "until gone PurchaseSheet", "tap BotaoOk", "tap PurchaseButton",
          "until scene PurchaseSheet", "back", "until gone PurchaseSheet"});
    EXPECT_TRUE(FindNode("PurchaseButton")->IsActiveInHierarchy());
}

TEST_F(StoreTest, TheFeaturedPackIsRevealedOnlyWhenGranted) {
    Start();
    Preferences::DeleteKey(FeaturedPackStore::FEATURE_PACK_ONCE);
    InterstitialController::Show("Rooftop Pack", WallClock::UtcNow().AddHours(5), 50);
    ServiceSpy spy;
    spy.Answer(FunctionPath("GrantFreeBannerItem"), R"({"result": "Error: no"})");
    Play({"until text $5.98", "tap PurchaseButton", "tap ConfirmPurchaseButton", "tap BotaoOk"});
    EXPECT_FALSE(FeaturedPackStore::AlreadyBought());

    spy.Restore(FunctionPath("GrantFreeBannerItem"));
    Play({"tap PurchaseButton", "until scene RewardFeedbackScene", "until gone Interstitial"});
    EXPECT_TRUE(FeaturedPackStore::AlreadyBought());
    EXPECT_EQ(GameSettings::gems, 550);
    ExpectMirrored();
}

// The question shows the money that the player lacks beside its sentence, as the look's modal does, where it showed
// the sign of a question.
TEST_F(StoreTest, TheQuestionShowsTheMoneyThatIsShortAndOpensTheStoreAtIt) {
    using enum GenericModalHelper::StoreModalType;
    Start();
    for (const auto& [kind, picture] : {std::pair{Gem, kit::GemSprite()}, {Training, kit::QuestionSprite()}}) {
        GenericModalHelper::OpenStoreModal(kind);
        Settle();
        const AlertView* alert = FindComponent<AlertView>();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(alert->picture->sprite);
        EXPECT_EQ(alert->picture->sprite->Name(), picture->Name()) << EnumName(kind);
        Play({"tap BotaoNao", "until gone AlertScreen"});
    }
    GenericModalHelper::OpenStoreModal(Coins);
    Settle();
    ASSERT_TRUE(FindComponent<AlertView>());
    EXPECT_EQ(FindComponent<AlertView>()->picture->sprite, kit::CoinSprite()) << "the coin";
    Play({"tap BotaoSim", "until text $9.99", "wait 1"});
    const float height = FindNode("CoinTile0")->Position().y;
    EXPECT_TRUE(height > 300 && height < 1600) << height;
}

bool IsStoreTile(const Node& node) {
    for (const char* kind : {"DealTile", "GemTile", "TrainingTile", "CoinTile"}) {
        if (node.name.starts_with(kind) && node.name.size() > std::string_view{kind}.size()) return true;
    }
    return node.name == "FeaturedTile" || node.name == "SupporterTile" || node.name == "RemoveAdsTile";
}

/// What the list's foot cuts as it stands: a tile sliced by it, or a heading over no whole tile of its shelf.
std::string CutAtTheFoot(const Node& list) {
    const float foot = list.WorldBounds().min.y;
    const auto whole = [foot](const Node& node) { return node.WorldBounds().min.y >= foot - 1; };
    for (const Node* tile : FindNodes(IsStoreTile)) {
        const Bounds2 box = tile->WorldBounds();
        if (tile->IsActiveInHierarchy() && box.min.y < foot - 1 && box.max.y > foot + 1) return tile->name + " is cut";
    }
    for (const Node* heading : FindNodes([](const Node& node) {
             return node.name == "Section" && node.Parent()->name.ends_with("Section") && node.IsActiveInHierarchy();
         })) {
        if (heading->WorldBounds().max.y < foot || !whole(*heading)) continue;
        const auto underIt = [section = heading->Parent()](const Node& node) {
            for (const Node* above = node.Parent(); above; above = above->Parent()) {
                if (above == section) return IsStoreTile(node);
            }
            return false;
        };
        const std::vector<Node*> tiles = FindNodes(underIt);
        if (std::none_of(tiles.begin(), tiles.end(), [&](const Node* tile) { return whole(*tile); }))
            return heading->FindDescendant("Title")->Get<Text>()->GetText() + " stands over none of its tiles";
    }
    return "";
}

bool MarksMore(Node& list) {
    Layout::ArrangeNow(list);
    const Node* const bar = list.FindChild("MoreBelow");
    return bar && bar->IsActiveInHierarchy();
}

/// From the foot of the lowest tile in the list's view down to the menu's bar, in points.
float BandOverTheBar(const Node& list) {
    float lowest = list.WorldBounds().max.y;
    for (const Node* tile : FindNodes(IsStoreTile)) {
        const Bounds2 box = tile->WorldBounds();
        if (tile->IsActiveInHierarchy() && box.min.y >= list.WorldBounds().min.y - 1)
            lowest = std::min(lowest, box.min.y);
    }
    return lowest - FindNode("Navigation")->WorldBounds().max.y;
}

/// The widest gap between the rows of the list that stand in its view, in points: its title, its offers, its shelves'
/// headings and their rows of tiles.
float WidestGapInView(const Node& list) {
    const Bounds2 view = list.WorldBounds();
    const auto inTheList = [&list](const Node& node) {
        for (const Node* above = node.Parent(); above; above = above->Parent()) {
            if (above == &list) return true;
        }
        return false;
    };
    std::vector<Bounds2> rows;
    for (const Node* row : FindNodes([&](const Node& node) {
             return node.IsActiveInHierarchy() && inTheList(node) &&
                    (IsStoreTile(node) || node.name == "Section" || node.name == "Title");
         })) {
        const Bounds2 box = row->WorldBounds();
        if (box.max.y <= view.max.y + 1 && box.min.y >= view.min.y - 1) rows.push_back(box);
    }
    std::sort(rows.begin(), rows.end(), [](const Bounds2& a, const Bounds2& b) { return a.max.y > b.max.y; });
    float widest = 0, above = rows.empty() ? 0 : rows.front().min.y;
    for (const Bounds2& row : rows) {
        widest = std::max(widest, above - row.max.y);
        above = std::min(above, row.min.y);
    }
    return widest;
}

// As the store opens, its list ends on whole shelves with the look's margin above the menu's bar, and a bar at its edge
// says that more lies below, where a phone showed the gems' heading and their tag over a sliver of their tiles, a
// notched phone cut the gems through their counts under the raised tab, and a tablet left no margin at all. The room
// that the next shelf would leave goes to the featured offer under the title, laid out taller, where the notched
// phone stood its rows 168 points apart. Once the featured offer is bought its empty column no longer leaves the
// list's gap twice over, widened, under the title: the tablet stood a sixth of its height bare between the title and
// the daily deals, whose tiles, drawn larger, left no room for the gems. With no offer there, the shelves' tiles are
// laid out taller into that room before the gaps widen, where the tallest phone stood its rows 168 points apart.
TEST_F(StoreTest, OnEveryShapeTheStoreOpensOnWholeShelvesAboveTheMenusBar) {
    for (const Stock stock : {Stock::Full, Stock::FeaturedBought}) {
        for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
            const Files::TemporaryFolder data;
            StartWith({stock, "en"}, data);
            const testing_support::ShapedScreen screen{shaped};
            OpenStore(stock);
            const std::string where = Named({stock, "en"}, shaped.name);
            Node& list = *FindNode("List");
            const float band = BandOverTheBar(list);
            EXPECT_GE(band, kit::Margin - 1) << where << ": no margin above the bar";
            // The shelves shown stand apart to take what the next would leave bare.
            EXPECT_LT(band, ScreenShape::Size().y * 0.1f) << where << ": a band over the bar";
            // Where an offer stands under the title, it takes what the next shelf would leave bare; with none, the
            // tiles do, as far as they grow, and the gaps widen by the rest.
            const float widest = stock == Stock::Full ? 2 * kit::Gap : 3 * kit::Gap;
            EXPECT_LE(WidestGapInView(list), widest) << where << ": a band inside the list";
            EXPECT_EQ(CutAtTheFoot(list), "") << where;
            EXPECT_TRUE(MarksMore(list)) << where << ": nothing shows that more lies below";
            list.Get<ScrollView>()->SetVerticalPosition(0);
            EXPECT_FALSE(MarksMore(list)) << where << ": the sign stays at the list's end";
            Scenes::Unload(AppStoreMenu::SceneName);
            Settle();
        }
    }
}

/// The widest gap between two tiles side by side in a row of a shelf, in points.
float WidestGapInAShelfsRow() {
    std::map<std::pair<std::string, int>, std::vector<Bounds2>> rows;
    for (const Node* tile : FindNodes([](const Node& node) {
             return IsStoreTile(node) && node.IsActiveInHierarchy() && node.Parent()->Get<GridLayout>();
         })) {
        const Bounds2 box = tile->WorldBounds();
        rows[{tile->Parent()->name, static_cast<int>(std::lround(box.max.y))}].push_back(box);
    }
    float widest = 0;
    for (auto& [row, boxes] : rows) {
        std::sort(boxes.begin(), boxes.end(), [](const Bounds2& a, const Bounds2& b) { return a.min.x < b.min.x; });
        for (std::size_t index = 1; index < boxes.size(); ++index)
            widest = std::max(widest, boxes[index].min.x - boxes[index - 1].max.x);
    }
    return widest;
}

// A wider screen fills each row of a shelf with its tiles, laid out wider, rather than with wider gaps between them,
// as far as they widen: a tablet's three tiles to a row stood 209 points apart, seven times a phone's gap, and the
// store read as sparse beside a phone's.
TEST_F(StoreTest, OnEveryShapeAShelfsTilesStandAsCloseAsOnAPhone) {
    Start();
    std::optional<float> phone;
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        const float widest = WidestGapInAShelfsRow();
        if (!phone) phone = widest;
        EXPECT_GT(widest, 0) << shaped.name << ": no row of tiles";
        EXPECT_NEAR(widest, *phone, 1) << shaped.name << ": the tiles stand apart";
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

/// How far the store's title reaches up past the list's top or under the status bar's foot, in points.
float TitleHidden() {
    const Node& title = *FindNode("List")->Get<ScrollView>()->content->Children().front();
    const float top = std::min(FindNode("List")->WorldBounds().max.y, ProfileView::ShownBottom().value_or(1e9f));
    return title.WorldBounds().max.y - top;
}

// The store opens at its top, its title whole under the status bar, from the tab bar as in its lesson: the list's rest
// on whole shelves at its foot had scrolled the title a few points up under the bar, by a third of its letters.
TEST_F(StoreTest, OnEveryShapeTheStoreOpensWithItsTitleWhole) {
    Start();
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        Play({"wait 2"});
        EXPECT_LE(TitleHidden(), 1) << shaped.name << ", from the tab bar";
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
    lessons = true;
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        Application::Shutdown();
        const Files::TemporaryFolder data;
        const testing_support::ShapedScreen screen{shaped};
        Launch({.dataFolder = data.Root()});
        Play({"onboard", "tap StoreButton", "until text unlock the store", "tap PlayTab", "tap BagSlot0", "settle",
              "tap PlayButton", "settle", "tap StoreButton", "until text This is the store", "wait 2"});
        EXPECT_LE(TitleHidden(), 1) << shaped.name << ", in the lesson";
    }
}

/// What the list's top edge cuts as it stands: a tile, a wide offer or a heading sliced by it.
std::string CutAtTheTop(const Node& list) {
    const float top = list.WorldBounds().max.y;
    for (const Node* row : FindNodes([](const Node& node) { return IsStoreTile(node) || node.name == "Section"; })) {
        const Bounds2 box = row->WorldBounds();
        if (row->IsActiveInHierarchy() && box.min.y < top - 1 && box.max.y > top + 1)
            return Format("{0} is cut by {1} points", row->name, box.max.y - top);
    }
    return "";
}

/// What the list's top edge cuts of the words that a rest keeps whole: a shelf's heading, or a ribbon that hangs out
/// of its tile.
std::string WordsCutAtTheTop(const Node& list) {
    const float top = list.WorldBounds().max.y;
    std::vector<const Node*> words;
    for (const Node* row : FindNodes([](const Node& node) { return IsStoreTile(node) || node.name == "Section"; })) {
        if (!row->IsActiveInHierarchy()) continue;
        if (row->name == "Section") words.push_back(row);
        for (const Node* plate : kit::ListRows::HangingOut(*row)) words.push_back(plate);
    }
    for (const Node* piece : words) {
        const Bounds2 box = piece->WorldBounds();
        if (box.min.y < top - 1 && box.max.y > top + 1)
            return Format("{0} of {1} is cut by {2} points", piece->name, piece->Parent()->name, box.max.y - top);
    }
    return "";
}

// Wherever a drag leaves the list, it comes to rest with each shelf's heading and each tile's ribbon whole or scrolled
// away at its top, and with no tile cut and no heading left without its tiles at its foot: one could stop half hidden
// under the status bar, or over the menu's bar. A drag on the band under the list's foot scrolls it too. Flung to its
// end, it rests with nothing cut at either edge, on every shape, in either language and however the store is stocked: a
// strip of the supporter pack stood under the status bar on a small phone and on a tablet, a notched phone kept a
// sliver of its price over a band of nothing under the last offer, and the tallest phone sliced the gems' prices. The
// room that the end leaves goes to the last shelves' tiles, laid out taller, then to the gaps, and only what they leave
// to the band under the last offer: a small phone and a tablet stood an eighth of their height bare under it, and then
// near a tenth, the band that the list's first screen keeps under its whole shelves coming on top of the one at its
// end.
TEST_F(StoreTest, TheListComesToRestWithNothingCutAtItsEnds) {
    for (const Stocked stocked : StocksInBothLanguages) {
        for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
            const Files::TemporaryFolder data;
            StartWith(stocked, data);
            const testing_support::ShapedScreen screen{shaped};
            OpenStore(stocked.stock);
            const std::string where = Named(stocked, shaped.name);
            const Node& list = *FindNode("List");
            const std::vector<Node*> headings = FindNodes(
                [](const Node& node) { return node.name == "Section" && node.Parent()->name.ends_with("Section"); });
            ASSERT_GE(headings.size(), stocked.stock == Stock::CoinsAlone ? 1U : 4U) << where;
            const bool scrolls = list.Get<ScrollView>()->content->Size().y > list.Size().y + 1;
            // From the middle of the band between the list's foot and its room's, where there is one.
            const float foot = list.WorldBounds().min.y, roomFoot = list.Parent()->WorldBounds().min.y;
            if (scrolls && foot - roomFoot > 10) {
                const float from = 1 - (foot + roomFoot) / 2 / ScreenShape::Size().y;
                driver.Run("drag 0.5 " + std::to_string(from) + " 0.5 " + std::to_string(from - 0.25f));
                driver.Wait(3);
                // Further than the slide to a whole shelf would take it.
                EXPECT_LT(list.Get<ScrollView>()->VerticalPosition(), 0.9f) << where << ": a drag on the band";
            }
            for (const char* drag : {"drag 0.5 0.8 0.5 0.3", "drag 0.5 0.8 0.5 0.62", "drag 0.5 0.7 0.5 0.55",
                                     "drag 0.5 0.8 0.5 0.6", "drag 0.5 0.5 0.5 0.62", "drag 0.5 0.8 0.5 0.71"}) {
                Play({drag, "wait 3"});
                const std::string after = where + ", after " + drag;
                EXPECT_EQ(WordsCutAtTheTop(list), "") << after;
                const float top = list.WorldBounds().max.y;
                for (const Node* heading : headings) {
                    if (!heading->IsActiveInHierarchy()) continue;
                    const Bounds2 box = heading->WorldBounds();
                    EXPECT_FALSE(box.min.y < top - 1 && box.max.y > top + 1)
                        << after << ", " << heading->FindDescendant("Title")->Get<Text>()->GetText() << " is cut by "
                        << box.max.y - top << " points";
                }
                EXPECT_EQ(CutAtTheFoot(list), "") << after;
            }
            for (int fling = 0; fling < 4; ++fling) Play({"drag 0.5 0.8 0.5 0.2", "wait 1.5"});
            Play({"wait 3"});
            if (scrolls) {
                EXPECT_LT(list.Get<ScrollView>()->VerticalPosition(), 0.01f) << where << ": short of the end";
            }
            EXPECT_EQ(CutAtTheTop(list), "") << where << ", at the end";
            EXPECT_EQ(CutAtTheFoot(list), "") << where << ", at the end";
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << where;
            EXPECT_LT(band->share, 0.1f) << where << ", at the end: from " << band->top << " to " << band->bottom;
            EXPECT_LT(BandOverTheBar(list), ScreenShape::SafeHeight() * 0.07f) << where << ", at the end";
            Scenes::Unload(AppStoreMenu::SceneName);
            Settle();
        }
    }
}

// A fling from the store's top that stops within half a shelf of a rest showing every row whole, at the top as at the
// foot, slides on to it, rather than resting with a row of tiles cut under the status bar, which only a heading's cut
// there would have moved. A phone and a tablet have no such rest near, for the gems' ribbon counts with its tile: they
// rest with their tiles going on above the list's top, no heading and no ribbon cut there, where the ribbon 'BEST
// VALUE' stood cut in half under the status bar.
TEST_F(StoreTest, AFlingThatStopsNearAWholeRestSlidesOnToIt) {
    Start();
    for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shaped};
        OpenStore();
        Play({"drag 0.5 0.8 0.5 0.3", "wait 2.5"});
        const bool wholeRestNear =
            shaped.name != testing_support::Phone.name && shaped.name != testing_support::Tablet.name;
        if (wholeRestNear) {
            EXPECT_EQ(CutAtTheTop(*FindNode("List")), "") << shaped.name;
        }
        EXPECT_EQ(WordsCutAtTheTop(*FindNode("List")), "") << shaped.name;
        EXPECT_EQ(CutAtTheFoot(*FindNode("List")), "") << shaped.name;
        Scenes::Unload(AppStoreMenu::SceneName);
        Settle();
    }
}

TEST_F(StoreTest, WhileTheStoreIsOpenTheWalletsOfferNoWayIntoIt) {
    Start();
    Open(ProfileView::SceneName);
    const auto expectWayIn = [](bool shown) {
        for (const char* wallet : {"CoinsButton", "GemsButton"}) {
            SCOPED_TRACE(wallet);
            const Node* const root = FindNode(wallet);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->Get<Button>()->interactable, shown);
            EXPECT_EQ(root->FindDescendant("Plus")->IsActive(), shown);
        }
    };
    expectWayIn(true);
    OpenStore();
    expectWayIn(false);
    Scenes::Unload(AppStoreMenu::SceneName);
    Settle();
    expectWayIn(true);
}

TEST_F(StoreTest, OneShopTabIsPressedAtATime) {
    Start();
    std::vector<MainMenuShopBTN*> tabs;
    {
        const WakeBarrier barrier;
        Node& screen = Node::Create("Shop");
        screen.Add<ShopScreenController>();
        for (const char* name : {"buycoins", "ranking"}) {
            tabs.push_back(&screen.AddChild(name).Add<MainMenuShopBTN>());
            tabs.back()->myModal = screen.AddChild("Section").Add<ShopNavController>();
            tabs.back()->myModal->hideModal();
        }
    }
    const auto expectPressed = [&](const MainMenuShopBTN* pressed) {
        for (const MainMenuShopBTN* tab : tabs) {
            EXPECT_EQ(tab->myModal->node().IsActive(), tab == pressed);
            EXPECT_FLOAT_EQ(tab->node().LocalScale().x, tab == pressed ? 1.2f : 1);
        }
    };
    Settle();
    expectPressed(tabs[0]);
    tabs[1]->onClicButton();
    tabs[1]->onClicButton();
    expectPressed(tabs[1]);
}

// The store's lesson gives the bag that it points at, and no other: the rest of the screen keeps still even when a drag
// of the list has taken the bag from under the finger, and a tile that is tapped all the same sells as ever.
TEST_F(StoreTest, TheLessonGivesTheBagItPointsAtAndHoldsTheRest) {
    lessons = true;
    Launch();
    Play({"onboard", "tap StoreButton", "until text unlock the store", "tap PlayTab", "tap BagSlot0", "settle",
          "tap PlayButton", "settle", "tap StoreButton", "until text This is the store", "wait 1", "tap FowardButton",
          "until text open on the spot", "wait 1", "tap 0.5 0.5", "until text Try the silver", "wait 1"});
    const ServiceSpy spy;
    const int gems = GameSettings::gems;
    // The list holds the silver bag in sight meanwhile, and the other bags' tiles are silent.
    const Bounds2 silver = FindNode("TrainingTile1")->WorldBounds();
    Play({"drag 0.5 0.3 0.5 0.9", "wait 1"});
    EXPECT_EQ(FindNode("TrainingTile1")->WorldBounds().Centre(), silver.Centre()) << "the list moved under the lesson";
    Play({"tap TrainingTile0", "tap TrainingTile2", "wait 1", "expect no scene AlertScreen"});

    const std::string path = FunctionPath("PurchaseTraining");
    for (IntenseTrainingConsumableItem* tile : Instances<IntenseTrainingConsumableItem>::Active()) {
        if (tile->node().name == "TrainingTile2") tile->onClicButton();
    }
    Play({"until text Not enough gems", "tap BotaoOk"});
    EXPECT_TRUE(spy.Sent(path).empty()) << "the gold bag went out for nothing";

    Play({"tap TrainingTile1", "until scene RewardFeedbackScene", "settle"});
    const std::vector<Json> sent = spy.Sent(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["trainingType"].Text(), "silver");
    EXPECT_TRUE(sent[0]["isTutorial"].AsBool());
    EXPECT_GE(GameSettings::gems, gems) << "the silver bag cost gems";
    ExpectMirrored();
}

} // namespace
} // namespace QovGameLogic
