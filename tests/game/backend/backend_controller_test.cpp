/*
 * Checks how the game's calls to its service behave: the lock over the screen, time-outs and late
 * replies, logins, the store's cache and the balances shown after a payment. Calls go through
 * BackendController while a spy on the service delays, refuses or replaces replies and records
 * what was sent. Many checks rest on the clock, so the waits are chosen to fall just before or
 * after a limit. Replies are collected in a shared list whose length shows whether a caller was
 * told once, twice or not at all.
 */
#include "game/backend/backend_controller.h"

#include "game/app/transition/loading_controller.h"
#include "game/backend/player/player_sync.h"
#include "game/data/mobile_save_manager.h"
#include "game/modes/challenge_test.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/other_player.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

namespace Route = protocol::Route;
using protocol::FunctionPath;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds on the challenge fixture, since one of the payments is a match that has to be played
// through to its results.
class BackendControllerTest : public ChallengeTest {
protected:
    /// Records each reply as JSON, "null" for none.
    template <class Reply>
    void CallRecording(const protocol::FunctionRecord<protocol::NoArgument, Reply>& function, bool showLoading = true) {
        // The reply is turned into text inside the callback, so nothing points to it afterwards. A
        // null reply is recorded too, which tells a caller who got no answer from one who was
        // never called.
        BackendController::Call(
            function, [this](const Reply* reply) { results.push_back(reply ? ToJson(*reply).Dump() : "null"); },
            showLoading);
    }
    static bool IsLocked() { return Scenes::IsLoaded(BackendController::loadingLockScene); }

    /// The number of items; -1 for no answer.
    int LoadHair() {
        // The callback writes to this local by reference, so the store must have answered before
        // the method returns; Settle sees to that. The count starts at -1, so a callback that
        // never comes reads as no answer, not as an empty store.
        int count = -1;
        BackendController::LoadStore(
            "Hair", "Itens", [&](const auto* items) { count = items ? std::ssize(*items) : -1; }, false);
        Settle();
        return count;
    }

    ServiceSpy spy;
    std::vector<std::string> results;
};

// The extra calls upset the lock's count while the request is under way. Counted without a floor
// it would run 1, 0, -1, 0 and end at -1 with the reply; the 0 expected at the end shows that
// surplus releases are not carried over.
TEST_F(BackendControllerTest, AReplyFasterThanTheLockSceneLeavesNoLockBehind) {
    CallRecording(protocol::functions::CustomizeNewPlayer);
    EXPECT_THAT(results, IsEmpty());
    BackendController::HideLoadingScreen();
    BackendController::HideLoadingScreen();
    BackendController::ShowLoadingScreen(true);
    Settle();
    EXPECT_THAT(results, ElementsAre("1"));
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(BackendController::LoadingLockCounter(), 0);
}

TEST_F(BackendControllerTest, TheLockBlocksAtOnceShowsItselfLaterAndLastsUntilItsLastHolder) {
    // The first call is held for two seconds, so the lock is still needed at both looks below, at
    // 0.2 and 0.4 seconds. Input is blocked by the first look, while the sign of waiting appears
    // only between the two, which spares quick replies a flicker.
    spy.Delay(FunctionPath("CustomizeNewPlayer"), 2);
    CallRecording(protocol::functions::CustomizeNewPlayer);
    CallRecording(protocol::functions::UpdateUserTimestamp);
    driver.Wait(0.2f);
    EXPECT_TRUE(FindNode("InputLock"));
    EXPECT_FALSE(FindNode("Waiting"));
    driver.Wait(0.2f);
    EXPECT_TRUE(FindNode("Waiting"));
    Settle();
    EXPECT_FALSE(IsLocked());
}

TEST_F(BackendControllerTest, AnErrorReleasesTheLockAndTellsOnlyTheErrorCallback) {
    int errors = 0;
    constexpr protocol::FunctionRecord<protocol::NoArgument> noSuchFunction{"NoSuchFunction"};
    // The success callback fails the test if it runs. The wait of 45 seconds goes past the 40
    // second limit of a call, so a time-out that followed the error would show up as a second
    // count or as an alert.
    BackendController::Call(
        noSuchFunction, [](const Json&) { FAIL(); }, true, [&](const ErrorReply&) { ++errors; });
    driver.Wait(45);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
}

// Calls give up after 40 seconds. The first is unanswered at 39.9 and told null by 40.2. Its real
// reply arrives at 45, while the second call, sent at 40.2, holds the lock: at 50.2 that lock must
// still stand and the list still hold one entry. The second call gives up at 80.2, before the last
// look at 81.2.
TEST_F(BackendControllerTest, ALateReplyTouchesNeitherItsCallerNorAnotherRequest) {
    spy.Delay(FunctionPath("CustomizeNewPlayer"), 45);
    spy.Delay(FunctionPath("UpdateUserTimestamp"), 1000);
    // With the game's time stopped, the limit must still run out, so it cannot be counted in
    // scaled time.
    Time::SetScale(0);
    CallRecording(protocol::functions::CustomizeNewPlayer);
    driver.Wait(39.9f);
    EXPECT_THAT(results, IsEmpty());
    driver.Wait(0.3f);
    EXPECT_THAT(results, ElementsAre("null"));
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());
    EXPECT_FALSE(IsLocked());

    CallRecording(protocol::functions::UpdateUserTimestamp);
    driver.Wait(10);
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(results.size(), 1u);
    driver.Wait(31);
    EXPECT_THAT(results, ElementsAre("null", "null"));
}

// This save has no error callback, and its limit is longer than that of a call: the lock stands at
// 59 seconds and is gone by 61. The caller's callback is not run for a request that died.
TEST_F(BackendControllerTest, ADeadRequestThatNobodyWatchesStillFreesTheScreen) {
    spy.Delay(Route::WriteUserData, 1000);
    BackendController::SavePlayerTitleData(
        {{"key", "value"}}, [](const Json&) { FAIL(); }, true);
    driver.Wait(59);
    EXPECT_TRUE(IsLocked());
    driver.Wait(2);
    EXPECT_FALSE(IsLocked());
}

TEST_F(BackendControllerTest, TheAlertOfATimedOutDataReadRepeatsItAndTheCallerHearsOnce) {
    int answers = 0;
    spy.Delay(Route::ReadUserData, 50);
    BackendController::LoadPlayerTitleData(
        {"profile"}, [&](const UserData& data) { answers += data.contains("profile"); }, true);
    // Restored once the first request is out, so that one stays delayed by 50 seconds while the
    // repeat is answered promptly.
    spy.Restore(Route::ReadUserData);
    driver.Wait(41);
    driver.Tap("BotaoOk");
    driver.Wait(1);
    EXPECT_EQ(answers, 1);
    // Carries the clock past 50 seconds, when the first request's own reply arrives. The count
    // must stay at 1, as the repeat has already answered the caller.
    driver.Wait(15);
    EXPECT_EQ(answers, 1);
}

TEST_F(BackendControllerTest, AnExpiredSessionIsRenewedUnnoticed) {
    // Thirty days outlast the session. The call must still give its normal reply, at the price of
    // exactly one more login.
    WallClock::Advance(TimeSpan::FromDays(30));
    const std::size_t loginsBefore = spy.Sent(Route::Login).size();
    CallRecording(protocol::functions::CustomizeNewPlayer);
    Settle();
    EXPECT_THAT(results, ElementsAre("1"));
    EXPECT_EQ(spy.Sent(Route::Login).size(), loginsBefore + 1);
}

TEST_F(BackendControllerTest, LoginsTellNewAccountsFromOldAndAlwaysAnswer) {
    std::vector<LoginCode> codes;
    const auto record = [&](LoginCode code) { codes.push_back(code); };
    const auto logIn = [&] {
        BackendController::Login("Development", record);
        Settle();
    };
    logIn();
    // Equal times of creation and last login mark an account as new.
    spy.Answer(Route::Account, R"({"created": 5, "lastLogin": 5})");
    logIn();
    spy.Refuse(Route::Account);
    logIn();
    // The account route is still refused here, yet this login reports a new account, so its answer
    // does not hang on that route.
    BackendController::CustomLogin("Development", record, true);
    Settle();
    using enum LoginCode;
    // One code for each login, in order: a login that fails also calls back, so a caller is never
    // left waiting.
    EXPECT_THAT(codes, ElementsAre(ExistingAccount, NewAccount, Failed, NewAccount));
}

TEST_F(BackendControllerTest, AStoreIsCachedOnlyWithPermissionAndWhileItsFileAndVersionAreGood) {
    // This first load comes before the permission and sets the count that each later load must
    // match, whether from the service or from the file.
    const int items = LoadHair();
    ASSERT_GT(items, 0);
    const std::string file = MobileSaveManager::GetPersistentDataPath() + "/server/store_Hair";
    // Loads the store once and tells whether a request went out for it. The count is checked each
    // time, so a cache that answers with fewer items fails as well.
    const auto asksTheService = [&] {
        const std::size_t before = spy.Sent(Route::Store).size();
        EXPECT_EQ(LoadHair(), items);
        return spy.Sent(Route::Store).size() > before;
    };
    EXPECT_FALSE(platform::Preferences::HasKey("store_Hair"));

    // From here on the store may be kept: the first load fetches and writes it, the second reads
    // the file. The file must not show the items as plain text.
    MobileSaveManager::RequestMobileSavePermission();
    EXPECT_TRUE(asksTheService());
    EXPECT_FALSE(asksTheService());
    EXPECT_THAT(Files::Read(file).value(), Not(HasSubstr("ItemId")));

    // A missing file and an unreadable one must each lead back to the service, though the earlier
    // load had left a good copy. Each fetch writes the file anew, so the next case starts from a
    // valid cache.
    Files::Remove(file);
    EXPECT_TRUE(asksTheService());
    Files::Replace(file, "garbled");
    EXPECT_TRUE(asksTheService());
    // A reference into the game's settings, so the new number takes effect at once: a "4" becomes
    // "5". The file is intact but belongs to the old version, so it is fetched once more and then
    // kept under the new one.
    std::string& version = GameSettings::gameConfig["CatalogVersion"];
    version = ToText(ParseInt(version).value() + 1);
    EXPECT_TRUE(asksTheService());
    EXPECT_FALSE(asksTheService());
}

TEST_F(BackendControllerTest, SendsWhatEachOperationPromises) {
    // The sign picks the route: -30 goes to the subtracting one as a positive 30.
    BackendController::AddOrRemoveVirtualCurrency("SC", -30, nullptr, nullptr);
    BackendController::UpdatePlayerProfile("Kairo", "", "", "k@example.org", "", nullptr, false);
    BackendController::LinkGamesServiceAccount("secret-code", false);
    Settle();
    EXPECT_EQ(spy.Sent(Route::SubtractCurrency).at(0)["amount"], Json(30));
    // Gender and age range are sent even when empty, whereas no avatar is sent at all.
    EXPECT_EQ(spy.Sent(Route::WriteUserData).back()["data"],
              Json::Object({{"gender", ""}, {"age_range", ""}, {"email", "k@example.org"}}));
    EXPECT_THAT(spy.Sent(Route::Avatar), IsEmpty());
    EXPECT_THAT(Log::Recent(), Not(Contains(HasSubstr("secret-code"))));
}

// Every call that pays or charges shows the balances, and the experience and level, of its reply, whatever the game
// held before: a shown figure that was wrong, as after a grant whose reply was lost, is put right, and none is a sum of
// the game's own. A match's winnings are held back from the shown figures while they fly in to the menu's counters
// (FlyInTest sees them land).
TEST_F(BackendControllerTest, EveryKindOfPaymentShowsTheBalancesOfItsReply) {
    namespace functions = protocol::functions;
    // A match won behind the game's back, whose coins the doubling pays again.
    ASSERT_TRUE(
        Call("AnswerChallenge", Json::Parse(R"({"ObjectID": "bot", "challenger": {"score": 0}, "tricklist": [46],
                                                        "challenged": {"mementos": [1, 1, 1], "score": 100}})"))
            .IsObject());
    // Which the game then reads back, as it does after a lost reply.
    PlayerSync::RefreshFromService();
    // Declared before the payments, because one of them holds a reference to it and runs only in
    // the loop below.
    const OtherPlayer rival;
    // Flags that can be joined: 1 and 2 make 3 for a reply that holds both.
    enum Shows { Balances = 1, Progress = 2, Both = Balances | Progress };
    struct Payment {
        const char* what;
        std::function<void()> pay;
        /// What its reply holds and the game shows; a figure shown wrong that it does not hold stays wrong.
        int shows = Balances;
        /// Paid by the service now, not before.
        bool pays = true;
    };
    // The payments run in this order on one account, and each builds on what the earlier ones
    // left, so an entry cannot be moved freely.
    const Payment payments[] = {
        {"coins granted",
         [] {
             BackendController::Call(functions::GiveCoinGem, nullptr, {"SC", 10'000});
         }},
        {"gems granted",
         [] {
             BackendController::Call(functions::GiveCoinGem, nullptr, {"HC", 1000});
         }},
        {"a match's coins doubled",
         [] { BackendController::Call(functions::GivePlayerDoubleXImmediately, nullptr, {.Type = 1}); }},
        {"a bag bought",
         [] {
             // Each charge carries a key of its own, made at the time of the call.
             BackendController::Call(functions::PurchaseTraining, nullptr,
                                     {.trainingType = "silver", .chargeKey = BackendController::NewChargeKey()});
         }},
        {"energy refilled",
         [] {
             BackendController::Call(functions::ConsumeEnergy, nullptr, {BackendController::NewChargeKey()});
             BackendController::Call(functions::RefilEnergy, nullptr, {BackendController::NewChargeKey()});
         }},
        {"a match won, its winnings held back as they fly in to the menu",
         [this] {
             Launch(GameMode::ShowingChallenge, Rival(20));
             PlayToResults(Skill::Perfect);
             Open(AppMainMenu::SceneName, LoadMode::Single);
             // Looked at before the loop settles, while the winnings are still in flight. A failed
             // ASSERT leaves only this lambda, and the loop goes on to its comparison.
             ASSERT_GT(GameSettings::user->CoinsStillToLand(), 0);
             ASSERT_GT(GameSettings::user->XpStillToLand(), 0);
         },
         Both},
        {"a won challenge seen",
         [this, &rival] {
             // Sent to the other player, who loses it.
             Call("CreateChallenge", Json::Parse(Format(R"({{"challenger": {{"mementos": [1, 1, 1], "score": 90}},
                 "tricklist": [46], "arena": "Marrowquay", "status": 1, "friend": true,
                 "challenged": {{"backendId": "{}"}}}})",
                                                        rival.login.playerId)));
             // The other player takes the challenge from their unread list and answers it with 10
             // against 90. It then comes back in the first player's unread list, where it is read
             // as a won result.
             Json received = rival.Call("GetUnreadChallenges")[0];
             rival.Call("AnswerChallenge",
                        received.Set("challenged", Json::Parse(R"({"mementos": [1, 1, 1], "score": 10})")));
             const auto answered = FromJson<Challenge>(Call("GetUnreadChallenges")[0]);
             Launch(GameMode::SeeingChallengeResult, answered);
             driver.Run("until scene GameStatus");
         },
         Both},
        {"a ticket cup's place claimed",
         [this] {
             // The score must be entered while the cup runs, under the ID that the subscription
             // returned. Only then is the clock moved on by a day, so that there is a place to
             // claim.
             const Json entry = Call("TournamentSubscription", Json::Object({{"tournament_id", "sprint"}}));
             Call("AddPlayerTournamentScore",
                  Json::Object({{"score", 2000}, {"player_tournament_id", entry["_id"]["$oid"]}}));
             WallClock::Advance(TimeSpan::FromHours(24));
             Open(Stage, LoadMode::Single);
             // The overlay that the results raised as they left for the menu.
             LoadingController::AnimationOut();
             Open("Tournament");
             for (const char* line : {"tap ClaimButton", "tap SkipButton", "until target ResultsButton"})
                 driver.Run(line);
         },
         Both},
        // Last, since a full bar makes the next match the level's challenge. The wins have filled it already, which
        // the reply shows all the same.
        {"the lessons' experience", [] { BackendController::Call(functions::TutorialSetExp, nullptr); }, Progress,
         false},
    };
    // Asks the service itself, not the game, for coins, gems, experience and level. The list built
    // from the game's figures below must keep this order.
    const auto held = [] {
        const Json profile = Call("GetProfile");
        return Json::Array({ServerBalance("SC"), ServerBalance("HC"), profile["xp"], profile["level"]});
    };
    for (const Payment& payment : payments) {
        SCOPED_TRACE(payment.what);
        // Lets the previous payment finish, so that none of it is counted towards this one.
        Settle();
        const Json before = held();
        if (payment.shows & Balances) {
            // Makes the shown figures wrong on purpose. With 1000 coins at the service the game
            // shows 1777; after a payment of 100 it must show 1100, where adding to its own figure
            // would give 1877.
            GameSettings::coins = ServerBalance("SC") + 777;
            GameSettings::gems = ServerBalance("HC") - 3;
        }
        // Only for replies that carry the experience, as no other reply would put it right.
        if (payment.shows & Progress) GameSettings::user->SetXp(GameSettings::user->xp() + 5);
        payment.pay();
        Settle();
        if (payment.pays) {
            // Guards against a payment that does nothing, after which the final comparison would
            // prove little.
            EXPECT_NE(held(), before) << "nothing was paid";
        }
        const Profile& user = *GameSettings::user;
        // Winnings still in flight are added back: 200 coins shown with 50 to land count as the
        // service's 250. Gems and the level have no such part.
        const Json shown = Json::Array({GameSettings::coins + user.CoinsStillToLand(), GameSettings::gems,
                                        user.xp() + user.XpStillToLand(), user.level()});
        EXPECT_EQ(shown.Dump(), held().Dump());
    }
}

TEST_F(BackendControllerTest, LinksAnotherServicesIdentityOnlyWhereTheServiceTakesThem) {
    const auto link = [this] {
        BackendController::LinkGamesServiceAccount("secret-code", true);
        Settle();
    };
    // The service's first login reply allows the link, so one request goes out.
    link();
    EXPECT_EQ(spy.Sent(Route::Link).size(), 1u);

    // A hosted service that cannot verify them says so when the game logs in, and would refuse the link.
    spy.Answer(Route::Login, R"({"playerId": "5E", "sessionTicket": "ticket", "outsideIdentities": false})");
    // The new login brings the changed reply into the game. The link after it must send nothing,
    // so the count stays at 1.
    BackendController::Login("Development", nullptr);
    Settle();
    link();
    EXPECT_EQ(spy.Sent(Route::Link).size(), 1u);
}

} // namespace
} // namespace QovGameLogic
