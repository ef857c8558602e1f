/*
 * Plays the menu's offers as a player meets them: the login calendar, prize banners, a promotion
 * and the daily chests. Each test starts the game, sets shared state such as GameSettings or the
 * clock directly, then taps through the screens with scripted driver lines and checks what is
 * shown against what the player holds. Failed calls are staged with a ServiceSpy, which has to be
 * set before the step that sends the call and restored before the retry.
 */
#include "driver/screen_reader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/banners/banner_controller.h"
#include "game/economy/banners/prize_banner_ads_triggers.h"
#include "game/economy/daily_chest/daily_chest.h"
#include "game/economy/daily_chest/daily_reward.h"
#include "game/economy/login_rewards/login_reward_controller.h"
#include "game/economy/login_rewards/login_reward_spawner.h"
#include "game/economy/offers/legendary_star_pack_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

#include <set>

namespace QovGameLogic {
namespace {

using protocol::FunctionPath;

class MenuOffersTest : public GameTest {
protected:
    void Play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.Run(line);
    }

    /// Whether the calendar opens for a player who is that far into a run. It is closed again.
    bool CalendarOpens(int day, int claimed) {
        // The extra hour keeps the elapsed time just past a whole number of days: day 2 gives 49
        // hours, which stays two days however long the screens take.
        GameSettings::user->loginRewardTimeStamp = WallClock::UtcNow().AddDays(-day).AddHours(-1);
        GameSettings::user->loginRewardDayCount = claimed;
        GameSettings::gameConfig.erase("freeGift");
        // A new spawner on each call takes its decision afresh from the values set above, so they
        // have to be in place before it is added.
        Node::Create("Menu").Add<LoginRewardSpawner>();
        driver.Wait(1);
        const bool opened = Scenes::IsPresent(LoginRewardController::SceneName);
        // Closing comes after the answer is taken, and also when nothing opened, so that the next
        // call starts without a calendar.
        LoginRewardController::Close();
        Settle();
        return opened;
    }

    // The id is a position in the service's list of banners, not a banner's own Id. Only that
    // banner is shown, and it is returned so that a test can compare the grant with what was
    // offered.
    BannerPrize OpenBanner(int id) {
        const auto banner = FromJson<BannerPrize>(Call("GetAdsBanner")["Result"][id]);
        BannerController::Show({banner}, BannerController::SCENE_NAME);
        return banner;
    }
};

TEST_F(MenuOffersTest, TheCalendarOpensOnTheDayThatIsDue) {
    Start();
    EXPECT_FALSE(CalendarOpens(0, 0)) << "at level 1";
    GameSettings::user->SetLevel(2);

    constexpr int Closed = -1;
    // A row {2, 1, 2} means two days since the stamp, one day claimed, and a calendar that opens
    // on day 2. One day more, {3, 1, 0}, and it is back at day 0; {0, 1, Closed} has nothing due.
    const struct {
        int day, claimed, opensOn;
    } cases[] = {{0, 0, 0}, {0, 1, Closed}, {2, 1, 2}, {3, 1, 0}, {6, 6, 6}, {7, 7, 0}, {8, 7, 0}};
    for (const auto& [day, claimed, opensOn] : cases) {
        // daySpan is read after CalendarOpens has closed the screen again, so this relies on the
        // static value outliving its scene.
        EXPECT_EQ(CalendarOpens(day, claimed) ? LoginRewardController::daySpan : Closed, opensOn)
            << day << " " << claimed;
    }

    ServiceSpy spy;
    // Five days with one claimed is a lapsed run, as {3, 1, 0} above. When the reset gets a null
    // result the calendar stays shut and the claimed count is left as it was, not zeroed on this
    // side alone.
    spy.Answer(FunctionPath("ResetLoginReward"), R"({"result": null})");
    EXPECT_FALSE(CalendarOpens(5, 1));
    EXPECT_EQ(GameSettings::user->loginRewardDayCount, 1);

    // Each switch is turned on by itself and off again, over the values {0, 0} that open the
    // calendar in the table.
    for (bool AppEventsData::*const edition : {&AppEventsData::OfflineMode, &AppEventsData::DisableMonetization}) {
        AppEventsController::Settings().*edition = true;
        EXPECT_FALSE(CalendarOpens(0, 0));
        AppEventsController::Settings().*edition = false;
    }
}

// A day's coins are marked as the language marks thousands, as every other count the player reads.
TEST_F(MenuOffersTest, ADaysAmountIsWrittenWithItsLanguagesThousandsMarks) {
    Start();
    // The prizes are kept in the config as JSON text, so the first day is edited in a parsed copy
    // and written back before the screen opens.
    Json days = Json::Parse(GameSettings::gameConfig["loginRewardPrizes_v2"]);
    Json& first = days.EditItems().front().Edit("reward");
    first.Set("type", "coin").Set("amount", 1200);
    GameSettings::gameConfig["loginRewardPrizes_v2"] = days.Dump();
    for (const auto& [language, amount] : {std::pair{"en", "1,200"}, {"pt-BR", "1.200"}}) {
        LocalizationManager::ChangeLanguage(language);
        Open(LoginRewardController::SceneName);
        EXPECT_TRUE(driving::Screen::ShowsText(amount)) << language;
        EXPECT_FALSE(driving::Screen::ShowsText("1200")) << language;
        LoginRewardController::Close();
        Settle();
    }
}

TEST_F(MenuOffersTest, AClaimThatFailsCanBeMadeAgain) {
    Start();
    Call("ResetLoginReward");
    Open(LoginRewardController::SceneName);
    ServiceSpy spy;
    spy.Refuse(FunctionPath("UpdateLoginReward"));
    // The alert's OK leads back to the calendar, whose claim button has to work again for the
    // second script to succeed.
    Play({"tap LoginClaimButton", "tap BotaoOk"});
    spy.Restore(FunctionPath("UpdateLoginReward"));
    // Both the shown coins and the service's must reach 600, so the refused claim left no
    // difference between them.
    Play({"tap LoginClaimButton", "until coins == 600", "expect serverCoins == 600", "until gone LoginRewardScreen"});
}

TEST_F(MenuOffersTest, ACalendarThatCannotBeFilledClosesAndGivesBackTheStatusBar) {
    Start();
    Open(ProfileView::SceneName);
    // An empty list leaves no day to show. ProfileView is opened first because it owns the status
    // bar whose return is checked.
    GameSettings::gameConfig["loginRewardPrizes_v2"] = "[]";
    Open(LoginRewardController::SceneName);
    EXPECT_FALSE(Scenes::IsPresent(LoginRewardController::SceneName));
    EXPECT_TRUE(FindComponent<ProfileView>()->PlayerStatusBar->IsActive());
}

TEST_F(MenuOffersTest, PlayingTriggersTheBanners) {
    Start();
    // Offers 1 and 2 share the last number 2, which makes a tie that the list's order or the day
    // can settle.
    const std::vector<BannerPrize> offers{{{7}, "", 9}, {{3}, "", 1}, {{1}, "", 2}, {{2}, "", 2}, {{0}, "", 3}};
    const auto chosen = [&] { return PrizeBannerAdsTriggers::GetAvaiblePrizeOrdened(offers).value().Id; };
    PrizeBannerAdsTriggers& played = *PrizeBannerAdsTriggers::instance();
    // The singleton keeps its count between turns: the first game brings offer 3, the second to
    // fourth offer 1, the fifth offer 0.
    for (const int expected : {3, 1, 1, 1, 0}) {
        played.IncrementGamesPlayed();
        EXPECT_EQ(chosen(), expected);
    }
    GameSettings::RemovedAds = true;
    played.StartMatch();
    driver.Wait(310);
    played.EndMatch();
    EXPECT_EQ(chosen(), 1) << "the first of equals";

    WallClock::Advance(TimeSpan::FromDays(1));
    // A day and one game later the other offer of the tied pair comes up, though the list is
    // unchanged.
    played.IncrementGamesPlayed();
    EXPECT_EQ(chosen(), 2);
}

TEST_F(MenuOffersTest, ACosmeticBannerStaysOpenUntilItsGrantGetsThrough) {
    Start();
    ServiceSpy spy;
    spy.Refuse(FunctionPath("HandleBannerPrize"));
    const BannerPrize banner = OpenBanner(2);
    // The first attempt needs no tap: the alert comes by itself once the banner is open. The retry
    // goes through WatchButton, which exists only if the banner survived the refusal.
    Play({"until scene AlertScreen", "tap BotaoOk"});
    spy.Restore(FunctionPath("HandleBannerPrize"));
    Play({"tap WatchButton", "until scene RewardFeedbackScene", "until gone BannerAds"});

    const auto held = std::ranges::find(GameSettings::inventory, banner.Custom, &ItemInstance::ItemId);
    ASSERT_NE(held, GameSettings::inventory.end());
    // The skins are a JSON list held as text. With its quotes, skin 1 is not found by mistake
    // inside "11".
    EXPECT_TRUE(Contains(held->CustomData["skins"], '"' + banner.Skin + '"'));
}

TEST_F(MenuOffersTest, EveryKindOfGiftIsMirroredAsItWasGranted) {
    Start();
    // Moving the clock five hours lets another gift come up. A kind already seen does not enlarge
    // the set, so the loop runs until three different ones were granted.
    for (std::set<protocol::RewardsTypes> seen; seen.size() < 3; WallClock::Advance(TimeSpan::FromHours(5))) {
        const BannerPrize gift = OpenBanner(3);
        seen.insert(gift.Reward);
        const CardPtr card = GameSettings::GetCardModel(ParseInt(gift.Custom).value_or(0));
        // The copies are counted before the reveal adds to them; a gift that is no card may have
        // no model and counts as 0.
        const int copies = card ? card->cards : 0;
        Play({"until scene RewardFeedbackScene", "tap SkipButton", "until gone RewardFeedbackScene",
              "expect coins == serverCoins", "expect gems == serverGems"});
        if (gift.Reward == protocol::RewardsTypes::Card) {
            EXPECT_EQ(card->cards, copies + gift.Amount);
        }
    }
}

TEST_F(MenuOffersTest, TheRemoveAdsBannerSellsForRealMoney) {
    Start();
    OpenBanner(0);
    // The purchase is cancelled once and then made, so the banner has to stay usable after the
    // cancel.
    Play({"tap CancelPurchaseButton", "tap BotaoOk", "tap PurchaseButton", "tap ConfirmPurchaseButton",
          "until gone BannerAds"});
    EXPECT_TRUE(GameSettings::RemovedAds);
    // Loading the inventory from the service again must not undo the removal of ads.
    PlayerSync::LoadInventory({}, false);
    Settle();
    EXPECT_TRUE(GameSettings::RemovedAds);
}

TEST_F(MenuOffersTest, ThePromotionShowsOnceInARunAndLeadsToTheStore) {
    Start();
    int continued = 0;
    const auto proceed = [&] {
        LegendaryStarPackController::Hide();
        ++continued;
    };
    LegendaryStarPackController::Show(proceed);
    Play({"tap PromoBuyButton", "until scene StoreMenu", "until gone Promo"});
    EXPECT_EQ(continued, 1);
    LegendaryStarPackController::Show(proceed);
    // There is no wait before this check: the second Show has to call proceed at once instead of
    // opening the pack.
    EXPECT_EQ(continued, 2);
}

TEST_F(MenuOffersTest, AChestScreenWithoutAPrizeCanBeLeft) {
    Start();
    DailyReward::OpenDailyReward();
    // The chest is tapped although it holds nothing, and after that the back key must still leave
    // the screen.
    Play({"until text No chest", "tap Chest1", "wait 4", "back", "until gone DailyReward"});
}

// A long prize's name takes two lines under its chest at the size of a short one, where it shrank to one line of
// about two thirds of it; it stays clear of the chest above it and of its neighbours' names.
TEST_F(MenuOffersTest, AChestsLongPrizeNameStandsWholeAtItsSize) {
    Start();
    for (const testing_support::Shape& shape : testing_support::Shapes) {
        SCOPED_TRACE(shape.name);
        const testing_support::ShapedScreen shaped{shape};
        DailyReward::OpenDailyReward();
        Play({"until target Chest2", "wait 1"});
        std::vector<Bounds2> names;
        for (const char* name : {"Gold Boots", "Chuteira Dourada", "Bola Neon"}) {
            // The number of names placed so far picks the chest, so the three names go to Chest0,
            // Chest1 and Chest2 in turn.
            DailyChest& chest = *FindNode(Format("Chest{0}", names.size()))->Get<DailyChest>();
            chest.prizeName->SetText(name);
            const TextLayout& layout = chest.prizeName->Fitted();
            EXPECT_GE(layout.size, chest.prizeName->style.size - 0.5f) << name;
            EXPECT_FALSE(layout.splitsWord) << name;
            names.push_back(chest.prizeName->WorldInk());
            // World y grows upward, so the name's top has to lie under the picture's foot, with
            // one unit of tolerance.
            EXPECT_LT(names.back().max.y, chest.chestImage->node().WorldBounds().min.y + 1) << name;
        }
        // Chest1 got "Chuteira Dourada", the name that has to wrap instead of shrinking.
        EXPECT_EQ(FindNode("Chest1")->Get<DailyChest>()->prizeName->Fitted().lines, 2);
        EXPECT_LT(names[0].max.x, names[1].min.x);
        EXPECT_LT(names[1].max.x, names[2].min.x);
        Play({"back", "until gone DailyReward"});
    }
}

} // namespace
} // namespace QovGameLogic
