/*
 * Drives the weekly event and the bonus display inside a running game, with a clock the tests move
 * and a service whose routes they can refuse. A test starts the game, loads the controller and
 * reads the progress through it. A reload destroys the controller and builds it anew, so what
 * survives must have come from storage. Because weeks and countdowns hang on the clock, the order
 * of steps matters: set the time, load, act, let the game settle, then check.
 */
#include "base/wall_clock.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/widgets/countdown_ui.h"
#include "game/competitions/bonus_event/base_live_ops_ui.h"
#include "game/competitions/bonus_event/bonus_banner.h"
#include "game/competitions/bonus_event/live_ops_banner_controller.h"
#include "game/competitions/bonus_event/live_ops_bonus_coins_ui.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/competitions/weekly_event/live_ops_item_behaviour.h"
#include "game/competitions/weekly_event/live_ops_manager.h"
#include "game/data/file_manager.h"
#include "game/data/game_settings.h"
#include "game/data/save_manager.h"
#include "game/economy/offers/star_gift.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic::LiveOps {
namespace {

using protocol::FunctionPath;

/// A Monday morning, in a zone three hours ahead of UTC.
const DateTime Monday{2027, 3, 15, 9};
// The frozen time is UTC, so on the local clock Monday starts these tests at 12:00, not at 09:00.
constexpr TimeSpan ZoneOffset = TimeSpan::FromHours(3);

class WeeklyEventTest : public GameTest {
protected:
    static LiveOpsController& Controller() { return *LiveOpsController::Instance(); }

    void Load() {
        // The bare call makes sure a controller exists before the wait, also after LoadAgain has
        // destroyed the previous one.
        Controller();
        driver.Until("the weekly event", [] { return Controller().IsLoaded(); });
        Settle();
    }

    /// As the next start of the game would find it.
    void LoadAgain() {
        // A frame passes before the next load, so that Instance() isn't asked while the old node
        // is still going away.
        Controller().node().Destroy();
        driver.Step();
        Load();
    }

    // Returns a copy, so a test can hold the old progress and compare it after a change. It
    // dereferences the current progression and therefore needs a finished Load first.
    [[nodiscard]] LiveOpsProgression Progress() const { return *Controller().GetCurrentProgression(); }

    // Must run before Load, as the controller picks the file up while loading.
    static void WriteOfflineProgress(const LiveOpsProgression& progress) {
        FileManager::Save(progress, SaveManager::GetPersistentDataPath() + "/", LiveOpsController::ProgressFile);
    }

    /// Opens the screen with this week's score.
    /// Plays up to the score a match at a time: the service counts no more than a match from one report.
    void OpenWithScore(int score) {
        constexpr int OneMatch = 2000;
        constexpr double MatchSeconds = 10;
        Load();
        // A score of 20,000 goes in as ten reports of 2,000, and 300 as a single one. The clock
        // moves ten seconds after each, so the reports don't all fall in the same instant.
        for (int left = score; left > 0; left -= OneMatch) {
            Controller().UpdateCurrentProgress(std::min(left, OneMatch));
            Settle();
            WallClock::Advance(TimeSpan::FromSeconds(MatchSeconds));
        }
        LiveOpsController::Show();
        driver.Until("the tiles", [] { return !Instances<LiveOpsItemBehaviour>::Active().empty(); });
        Settle();
    }

    // Looks among the active tiles, so the screen must be open. The result refers to the live
    // tile, whose state follows later claims; a missing type ends the test with an exception.
    static LiveOpsItemBehaviour& Tile(PrizeType type) {
        for (LiveOpsItemBehaviour* tile : Instances<LiveOpsItemBehaviour>::Active()) {
            if (tile->GetPrize().prizeType == type) return *tile;
        }
        throw std::runtime_error("no such tile");
    }

    // Matches the actor of the week's star against the deactivated tricks and gives nullptr when
    // none fits. Fetch the card before a claim or an unlock, which can take it out of that list.
    static CardPtr StarCard() {
        const ActorList star = Controller().GetActiveLiveOpsChallenge()->ActorChallenge;
        for (const CardPtr& card : GameSettings::deactivatedTricks) {
            if (card->trick->actor == star) return card;
        }
        return nullptr;
    }

    void CloseAlert() {
        driver.Until("an alert", AlertBox::ModalAlertIsOpen);
        driver.Tap("OK");
        Settle();
    }

    ServiceSpy spy;
};

TEST_F(WeeklyEventTest, AnOfflineWeekMadeOnAMondayLastsAWeek) {
    Start("offline");
    WallClock::Freeze(Monday, ZoneOffset);
    Load();
    // Some time passes while the event loads, hence a tolerance of a minute instead of equality.
    EXPECT_LT(std::abs((Progress().Ending.value - Monday.AddDays(7)).TotalSeconds()), 60);
    Controller().UpdateCurrentProgress(400);
    Controller().SetItemUnlocked(0);

    LoadAgain();
    EXPECT_EQ(Progress().Score, 400) << "kept at the next start";
    EXPECT_EQ(Progress().PrizesGot, std::vector<int>{0});

    // Seven days on, the stored end has been reached, so the reload drops the score and starts a
    // week that ends on Monday plus 14 days.
    WallClock::Advance(TimeSpan::FromDays(7));
    LoadAgain();
    EXPECT_EQ(Progress().Score, 0) << "a new week";
    EXPECT_LT(std::abs((Progress().Ending.value - Monday.AddDays(14)).TotalSeconds()), 60);
}

TEST_F(WeeklyEventTest, AnOfflineEndIsComparedInUtc) {
    Start("offline");
    WallClock::Freeze(Monday, ZoneOffset);
    // Two hours ahead in UTC, though an hour behind the local clock.
    const LiveOpsProgression stored{
        .ChallengeID = 2, .Score = 900, .Name = "Elsabri", .Ending = {Monday.AddHours(2).AddMinutes(30)}};
    WriteOfflineProgress(stored);
    Load();
    EXPECT_EQ(Progress().Score, 900);
    // The end is 11:30 UTC and the clock started at 09:00. A few seconds have gone by, so the rest
    // is cut to 2 hours and 29 minutes.
    EXPECT_EQ(Controller().GetActiveCountDown(), "00d 02h 29m");
    // A week that ends while the game runs gives way to the next, as the next start would find it.
    WallClock::Advance(TimeSpan::FromHours(3));
    driver.Step();
    Settle();
    EXPECT_EQ(Progress().Score, 0) << "a new week";
    EXPECT_GT(Progress().Ending.value, WallClock::UtcNow().AddDays(6));
    // The new end falls between six and seven days ahead, so the days part reads 06.
    EXPECT_EQ(Controller().GetActiveCountDown().substr(0, 3), "06d");
}

TEST_F(WeeklyEventTest, AStoredChallengeThatIsNotPackagedMakesWayForANewOne) {
    Start("offline");
    // The end lies three days ahead, so time can't be what rejects this progress; the name, which
    // belongs to no packaged challenge, has to.
    WriteOfflineProgress({.Score = 900, .Name = "Nobody", .Ending = {WallClock::UtcNow().AddDays(3)}});
    Load();
    EXPECT_EQ(Progress().Score, 0);
    ASSERT_TRUE(Controller().GetActiveLiveOpsChallenge());
    EXPECT_EQ(EnumName(Controller().GetActiveLiveOpsChallenge()->ActorChallenge), Progress().Name);
}

TEST_F(WeeklyEventTest, OnlineTheAnnouncedChallengeDecides) {
    Start();
    Load();
    const LiveOpsProgression first = Progress();
    EXPECT_EQ(first.Name, EnumName(static_cast<WeekChallengeList>(first.ChallengeID)));
    // From Wednesday noon to Monday's midnight, counting down while the game runs.
    EXPECT_EQ(Controller().GetActiveCountDown().substr(0, 8), "04d 11h ");
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Controller().GetActiveCountDown().substr(0, 8), "04d 10h ");
    Controller().UpdateCurrentProgress(500);
    Settle();

    // The same challenge keeps its score through its week.
    WallClock::Advance(TimeSpan::FromDays(1));
    LoadAgain();
    EXPECT_EQ(Progress().Score, 500);
    WallClock::Advance(TimeSpan::FromDays(7));
    EXPECT_EQ(Controller().GetActiveCountDown(), "00d 00h 00m") << "ended, and no time below nothing";
    // The next frame, while the game runs, finds the next challenge as a new start does.
    driver.Step();
    Settle();
    EXPECT_EQ(Progress().Score, 0);
    // The challenges form a ring of 21, so number 20 is followed by 0.
    EXPECT_EQ(Progress().ChallengeID, (first.ChallengeID + 1) % 21);

    // When the challenges have come round to it again, it is a new week with nothing claimable.
    Controller().UpdateCurrentProgress(500);
    Controller().SetItemUnlocked(0);
    Settle();
    // After 21 weeks the same number comes up again. A check by number alone would bring back the
    // 500 points and the claimed prize, so the week itself has to count.
    WallClock::Advance(TimeSpan::FromDays(7 * 21));
    LoadAgain();
    EXPECT_EQ(Progress().ChallengeID, (first.ChallengeID + 1) % 21);
    EXPECT_EQ(Progress().Score, 0);
    EXPECT_TRUE(Progress().PrizesGot.empty());
    EXPECT_FALSE(Controller().AnyRewardAvailableToClaim());
}

// The link is down as the week ends: the next week comes once it is back, as the game runs on.
TEST_F(WeeklyEventTest, AWeekThatEndsWhileTheLinkIsDownGivesWayOnceItIsBack) {
    Start();
    Load();
    const int first = Progress().ChallengeID;
    driver.Run("net down");
    WallClock::Advance(TimeSpan::FromDays(7));
    driver.Wait(5);
    // With no answer from the service the ended week stays in place, its countdown resting at
    // zero.
    EXPECT_EQ(Progress().ChallengeID, first);
    EXPECT_EQ(Controller().GetActiveCountDown(), "00d 00h 00m");
    // However long it stays down, a link that comes back is asked again within the minute.
    for (int minute = 0; minute < 40; ++minute) driver.Wait(60);
    driver.Run("net up");
    // Ninety seconds leave room for a full minute between two tries and for the answer to arrive.
    driver.Wait(90);
    Settle();
    EXPECT_EQ(Progress().ChallengeID, (first + 1) % 21);
    EXPECT_EQ(Controller().GetActiveCountDown().substr(0, 3), "04d");
}

// The service answers the time but not the weekly event as the week ends: the player hears of it once, and the game
// asks again less and less often until the next week comes.
TEST_F(WeeklyEventTest, ARenewalThatTheServiceRefusesIsToldOnceAndTriedLessOften) {
    Start();
    Load();
    const int first = Progress().ChallengeID;
    spy.Refuse(protocol::Route::TitleData);
    WallClock::Advance(TimeSpan::FromDays(7));
    int alerts = 0;
    constexpr int Minutes = 16;
    for (int minute = 0; minute < Minutes; ++minute) {
        driver.Wait(60);
        // Closing the alert makes room for another, so a repeated one would be counted and not
        // hidden behind the first.
        if (AlertBox::ModalAlertIsOpen()) {
            ++alerts;
            CloseAlert();
        }
    }
    EXPECT_EQ(alerts, 1) << "told once, not every minute";
    const std::vector<Json> reads = spy.Sent(protocol::Route::TitleData);
    // Counts just the reads that name the weekly event's key, so other title data can't blur the
    // number. A try every minute would come to about sixteen, far above the limit of six.
    const auto asked = static_cast<std::size_t>(std::ranges::count_if(reads, [](const Json& read) {
        return read.Dump().find(LiveOpsController::TitleDataKey) != std::string::npos;
    }));
    EXPECT_GE(asked, 3u) << "still asking";
    EXPECT_LE(asked, 6u) << "each pause longer than the last";
    EXPECT_EQ(Progress().ChallengeID, first);

    spy.Restore(protocol::Route::TitleData);
    // Taken before the wait, so that a later read of the player's data would show as a difference.
    const std::size_t progressReads = spy.Sent(protocol::Route::ReadUserData).size();
    // The last pause may have grown long, so up to 32 minutes are allowed; the loop stops as soon
    // as the challenge changes.
    for (int minute = 0; minute < 2 * Minutes && Progress().ChallengeID == first; ++minute) driver.Wait(60);
    Settle();
    EXPECT_EQ(Progress().ChallengeID, (first + 1) % 21) << "the next week, once the service answers";
    EXPECT_EQ(spy.Sent(protocol::Route::ReadUserData).size(), progressReads) << "the progress in hand is checked";
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
}

TEST_F(WeeklyEventTest, PrizesAreSortedAndCountedInThatOrder) {
    Start();
    Load();
    LiveOpsProgression progress = Progress();
    // Prize numbers are positions in the order of rising score. With 0 and 1 taken, 2,500 points
    // reach number 2 exactly, so the comparison must include equality.
    progress.Score = 2500;
    progress.PrizesGot = {0, 1};
    Controller().SaveNewProgress(progress);
    EXPECT_TRUE(Controller().AnyRewardAvailableToClaim()) << "the third is reached exactly";
    progress.PrizesGot.push_back(2);
    Controller().SaveNewProgress(progress);
    EXPECT_FALSE(Controller().AnyRewardAvailableToClaim());

    const std::vector<LiveOpsPrize> sorted = Controller().GetSortedPrizes();
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, &LiveOpsPrize::TotalScore));
    // The setting is shared and would outlast the test, so it goes back to false below. Switched
    // on, it removes two prizes from the list.
    AppEventsController::Settings().DisableMonetization = true;
    EXPECT_EQ(Controller().GetSortedPrizes().size(), sorted.size() - 2) << "no gems to sell";
    AppEventsController::Settings().DisableMonetization = false;
}

TEST_F(WeeklyEventTest, TimesAreReadAndWrittenExactly) {
    // A past time shows its sign on the part that isn't zero. 26.5 hours split into 1 day, 2 hours
    // and 30 minutes.
    EXPECT_EQ(LiveOpsController::FormatTimeLeft(TimeSpan::FromMinutes(-5)), "00d 00h -5m");
    EXPECT_EQ(LiveOpsController::FormatTimeLeft(TimeSpan::FromHours(26.5)), "01d 02h 30m");
    EXPECT_EQ(LiveOpsController::ReadEndTime("05/04/2027 23:10:05"), DateTime(2027, 4, 5, 23, 10, 5));
    // The format is strict, with the day before the month: another field order, a day that doesn't
    // exist, a missing leading zero and a trailing zone letter each give an empty result.
    for (const char* wrong :
         {"2027-04-05 23:10:05", "31/02/2027 00:00:00", "5/4/2027 23:10:05", "05/04/2027 23:10:05Z"}) {
        EXPECT_FALSE(LiveOpsController::ReadEndTime(wrong)) << wrong;
    }
    // Sunday is 0. The search includes the given day, so Monday from a Monday is that same day,
    // while Sunday is six days on.
    EXPECT_EQ(LiveOpsController::GetNextWeekday(Monday, 1), Monday);
    EXPECT_EQ(LiveOpsController::GetNextWeekday(Monday, 0), Monday.AddDays(6));
}

TEST_F(WeeklyEventTest, AReachedPrizeIsClaimedOnceAndAFailedClaimCanBeRepeated) {
    Start();
    // 300 points reach the coins but not the bronze bag, which serves as the unreached tile below.
    OpenWithScore(300);
    LiveOpsItemBehaviour& coins = Tile(PrizeType::Coins);
    const int before = ServerBalance("SC");

    spy.Refuse(FunctionPath("GiveCoinGem"));
    // A refused claim must leave the tile open and the balance untouched, or the player would lose
    // the prize.
    coins.Clain();
    CloseAlert();
    EXPECT_FALSE(coins.IsClaimed());
    EXPECT_EQ(ServerBalance("SC"), before);

    spy.Restore(FunctionPath("GiveCoinGem"));
    coins.Clain();
    Settle();
    EXPECT_TRUE(coins.IsClaimed());
    coins.Clain();
    Tile(PrizeType::BronzeBag).Clain();
    Settle();
    // The two calls are the refused one and the paid one, as the spy counts both. The repeated
    // claim and the bag stop before a call is made.
    EXPECT_EQ(spy.Sent(FunctionPath("GiveCoinGem")).size(), 2u) << "nothing for a claimed or unreached tile";
    EXPECT_TRUE(spy.Sent(FunctionPath("GrantTrainingLoot")).empty());
    EXPECT_EQ(ServerBalance("SC"), before + 200);
    // The coins held by the game must agree with the service's balance after the payment.
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(Progress().PrizesGot, std::vector<int>{0});
}

TEST_F(WeeklyEventTest, TheWeeksStarJoinsThePlayerOnce) {
    Start();
    OpenWithScore(20'000);
    const CardPtr card = StarCard();
    Tile(PrizeType::QovStar).Clain();
    Settle();
    EXPECT_TRUE(StarGift::IsOwned(card));
    EXPECT_TRUE(Tile(PrizeType::QovStar).IsClaimed());
    // Asks the service directly, past the tile's own check, so the service itself must turn down a
    // second star.
    EXPECT_NE(Call("GrantFreeBannerItem", Json::Object({{"itemId", card->trick->id}})), "ok") << "paid already";
}

TEST_F(WeeklyEventTest, AStarWithoutACardGivesNothing) {
    Start();
    OpenWithScore(20'000);
    // With the card gone from the list the star can't be matched, and the claim must stop before
    // it reaches the service.
    std::erase(GameSettings::deactivatedTricks, StarCard());
    Tile(PrizeType::QovStar).Clain();
    CloseAlert();
    EXPECT_TRUE(spy.Sent(FunctionPath("GrantFreeBannerItem")).empty());
    EXPECT_FALSE(Tile(PrizeType::QovStar).IsClaimed());
}

TEST_F(WeeklyEventTest, OfflineABagHoldsCoinsAndAnOwnedStarRisesALevel) {
    Start("offline");
    OpenWithScore(20'000);
    // An offline bag holds 300 coins besides its cards.
    const int coins = GameSettings::coins;
    Tile(PrizeType::BronzeBag).Clain();
    driver.Until("the reveal", [] { return Scenes::IsLoaded("RewardFeedbackScene"); });
    Settle();
    EXPECT_EQ(GameSettings::coins, coins + 300);

    const CardPtr card = StarCard();
    // Owning the card first turns the prize into a level. The level is read after the unlock, so
    // that the comparison measures the claim alone.
    GameSettings::UnlockCardToPlayer(ToText(card->trick->id));
    GameSettings::coins = 100'000;
    const int level = card->level;
    Tile(PrizeType::QovStar).Clain();
    EXPECT_EQ(CharacterProgressManager::cardToLevelUp, nullptr) << "no star upgrade is left waiting";
    EXPECT_EQ(card->level, level + 1);
    EXPECT_TRUE(Tile(PrizeType::QovStar).IsClaimed());
}

TEST_F(WeeklyEventTest, TheCoinLabelDoublesOrQuadruples) {
    Start();
    for (const auto& [running, shown] : {std::pair{LiveOpsManager::LiveOps::None, "×2"},
                                         {LiveOpsManager::LiveOps::DoubleXP, "×2"},
                                         {LiveOpsManager::LiveOps::RewardAdsBonus, "×4"}}) {
        LiveOpsManager::LiveOpsRunnings = running;
        Node& node = Scenes::Active().AddRoot("Label");
        LiveOpsBonusCoinsUI* label = nullptr;
        {
            // Spans both creation and wiring, so the label wakes with its text and image in place.
            // It is released at the end of the block, before the frame is stepped.
            const WakeBarrier barrier;
            label = &node.Add<LiveOpsBonusCoinsUI>();
            label->m_textModifier = node.Add<Text>();
            label->m_imageToEnable = node.AddChild("Bonus");
            label->m_imageToEnable->SetActive(false);
        }
        driver.Step();
        EXPECT_NE(label->m_textModifier->GetText().find(shown), std::string::npos) << EnumName(running);
        EXPECT_EQ(label->m_imageToEnable->IsActive(), running == LiveOpsManager::LiveOps::RewardAdsBonus);
        node.Destroy();
    }
    // The running bonus is static and would otherwise carry over into later tests.
    LiveOpsManager::LiveOpsRunnings = LiveOpsManager::LiveOps::None;
}

TEST_F(WeeklyEventTest, TheBonusCheckKeepsTheDaysBonus) {
    Start();
    // Empty until an answer arrives, so a callback that never runs fails the first comparison. The
    // callbacks hold it by reference, so they have to finish before the test returns.
    std::optional<LiveOpsManager::LiveOpsStatus> status;
    // 2027-03-13 is a Saturday, the day of the video bonus.
    WallClock::Freeze(DateTime{2027, 3, 13, 10});
    LiveOpsManager::VerifyLiveOps([&](auto answer, const auto&) { status = answer; });
    Settle();
    EXPECT_EQ(status, LiveOpsManager::LiveOpsStatus::Success);
    EXPECT_EQ(LiveOpsManager::LiveOpsRunnings, LiveOpsManager::LiveOps::RewardAdsBonus);

    spy.Refuse(FunctionPath("GetCurrentActiveBonus"));
    LiveOpsManager::VerifyLiveOps([&](auto answer, const auto&) { status = answer; });
    Settle();
    EXPECT_EQ(status, LiveOpsManager::LiveOpsStatus::Error);
    LiveOpsManager::LiveOpsRunnings = LiveOpsManager::LiveOps::None;
}

TEST_F(WeeklyEventTest, TheBannerCountsDownToMidnightAndThenHides) {
    Start();
    WallClock::Freeze(DateTime{2027, 3, 13, 22});
    Node& screen = Scenes::Active().AddRoot("Screen");
    {
        const WakeBarrier barrier;
        BuildBonusBanner(screen);
    }
    driver.Step();
    // The banner starts inactive, so the search has to include inactive nodes. The qualified name
    // picks the banner's class over the weekly event's class of the same name in LiveOps.
    auto& banner = *FindComponent<QovGameLogic::LiveOpsController>(Inactive::Include);
    EXPECT_FALSE(banner.node().IsActive()) << "nothing starts it";

    banner.node().SetActive(true);
    banner.OnBonusChecked(LiveOpsManager::LiveOpsStatus::Success, LiveOpsBonus{.Id = 0,
                                                                               .IsEnable = true,
                                                                               .TitleKey = "BonusAdsTitle",
                                                                               .DescriptionKey = "BonusAdsText",
                                                                               .BonusKey = "BonusAdsReward"});
    driver.Run("wait 3");
    EXPECT_TRUE(banner.m_bar->node().IsActive());
    EXPECT_EQ(banner.m_bar->LiveOpsNameText->GetText(), Localized("BonusAdsTitle"));
    // The clock began two hours before midnight and about three seconds are spent, so the text is
    // near 01:59:57; the last digit is left open.
    EXPECT_NE(banner.m_bar->LiveOpsCountDown->TimeText->GetText().find("01:59:5"), std::string::npos);
    banner.OnLiveOpsBarClicked();
    EXPECT_TRUE(banner.m_popUp->node().IsActive());
    banner.OnPopUpClicked();
    EXPECT_FALSE(banner.m_popUp->node().IsActive());

    WallClock::Advance(TimeSpan::FromHours(2));
    // 7,201 seconds are the two hours to midnight and one more, enough to pass the end.
    driver.Run("wait 7201");
    EXPECT_FALSE(banner.m_bar->node().IsActive());
}

} // namespace
} // namespace QovGameLogic::LiveOps
