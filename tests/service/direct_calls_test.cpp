/*
 * Calls the service in process, without a network, and checks the rules it keeps on accounts,
 * purchases and leaderboards. Most tests act as the fixture's client `me`, arrange a player's
 * state directly on the server's side, send a request and compare status, reply or stored data.
 * Time is moved by hand with SkipHours, which is how the login paces and the weekly reset are
 * reached. Tests that need other options, other game data or many threads start a Service of their
 * own.
 */
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "protocol/leaderboard.h"
#include "protocol/lesson_stages.h"
#include "protocol/look.h"
#include "protocol/statistic.h"
#include "service/data/statistics.h"
#include "service/frame/server_function.h"
#include "service/rules/match_bounds.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;
using protocol::LeaderboardEntry;

// The route decides which board comes back: the top of it, the friends' or the caller's own place.
// All of them take the same request and give the same result type.
std::vector<LeaderboardEntry> Board(const TestClient& client, const char* route, const std::string& statistic) {
    const Json reply = client.Post(route, ToJson(protocol::LeaderboardRequest{statistic}).Dump());
    return FromJson<protocol::LeaderboardResult>(reply).Leaderboard;
}

using Accounts = ServiceTest;

TEST_F(Accounts, OnlyTheFirstLoginLooksNew) {
    EXPECT_TRUE(me.login.newlyCreated);
    const auto first = FromJson<protocol::AccountInfo>(me.Post(Route::Account));
    EXPECT_EQ(first.created, first.lastLogin);
    EXPECT_EQ(first.displayName, "");

    const TestClient again{service, "my device"};
    EXPECT_FALSE(again.login.newlyCreated);
    EXPECT_EQ(again.login.playerId, me.login.playerId);
    const auto second = FromJson<protocol::AccountInfo>(again.Post(Route::Account));
    // Strictly greater, while the two were equal after the first login: a repeated login moves
    // lastLogin and leaves the creation time alone.
    EXPECT_GT(second.lastLogin, second.created);

    EXPECT_EQ(me.Send(Route::Login, R"({"titleId": "Production", "deviceId": "my device"})").status, 400);
    EXPECT_EQ(Json::Parse(me.Send(Route::Account, R"({"playerId": "nobody"})").body)["code"], 1298);
}

/// A login as it comes over the network, from `address`.
protocol::Response Login(Service& service, const std::string& address, const std::string& deviceId) {
    const std::string body = ToJson(protocol::LoginRequest{"Development", deviceId}).Dump();
    // The peer is set by hand, so one test can log in from many addresses.
    return service.Handle({.path = Route::Login, .body = body, .peer = address});
}

int LogInFrom(Service& service, const std::string& address, const std::string& deviceId) {
    return Login(service, address, deviceId).status;
}

TEST_F(Accounts, AnAccountHoldsItsTenLatestTicketsAndTheOlderOnesEnd) {
    // The fixture's own ticket is the first of eleven. With ten kept, index 0 must have ended and
    // 1 to 10 must still work.
    std::vector<std::string> tickets{me.login.sessionTicket};
    for (int i = 0; i < 10; ++i) {
        // 36 seconds apart, so the tickets differ in age and it is clear which is the oldest.
        SkipHours(0.01);
        tickets.push_back(TestClient{service, "my device"}.login.sessionTicket);
    }
    const auto status = [&](const std::string& ticket) {
        return service.Handle({.path = Route::Inventory, .ticket = ticket}).status;
    };
    EXPECT_EQ(status(tickets.front()), 401);
    for (std::size_t i = 1; i < tickets.size(); ++i) EXPECT_EQ(status(tickets[i]), 200) << i;
}

TEST_F(Accounts, LoginsAndNewAccountsKeepToAPaceForEachDeviceAndAddress) {
    // New accounts: sixty an hour from one address, and one refused is not made.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(LogInFrom(service, "198.51.100.1", Format("new {}", i)), 200) << i;
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", "one too many"), 429);
    // The same moment from another address still makes an account, so the refusal above belongs to
    // the address.
    EXPECT_EQ(LogInFrom(service, "198.51.100.2", "elsewhere"), 200);
    // An hour later the address may make accounts again. That this one is newly created shows that
    // the refused attempt left none behind.
    SkipHours(1);
    EXPECT_TRUE(Json::Parse(Login(service, "198.51.100.1", "one too many").body)["newlyCreated"].AsBool());

    // Logins: sixty in ten minutes for one device, from wherever, and six hundred for one address.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(LogInFrom(service, Format("203.0.113.{}", i), "my device"), 200) << i;
    // The sixty logins came from sixty addresses and this is yet another, so only the device's own
    // pace can refuse it.
    EXPECT_EQ(LogInFrom(service, "203.0.113.200", "my device"), 429);
    // The address has logged in once already in these ten minutes.
    for (int i = 0; i < 599; ++i) ASSERT_EQ(LogInFrom(service, "198.51.100.1", Format("new {}", i / 60)), 200) << i;
    // With the login after the hour's wait, the 599 make 600. They were spread over ten known
    // devices (i / 60 gives 0 to 9), at most sixty each, so no device reached its limit and no
    // account was made. "new 20" has not logged in during this time, which leaves the address as
    // the reason.
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", "new 20"), 429);
    // Twelve minutes, past the ten that both login paces look back on. The next line uses a device
    // and an address that had each reached their limit.
    SkipHours(0.2);
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", "my device"), 200);
}

TEST_F(Accounts, NamesAndAvatarsAreChecked) {
    // Right-to-left letters are fine; what reverses or hides the letters around it is not. The last good name stays.
    const std::pair<const char*, int> names[] = {
        {"\u05D0\u05D1\u05D2 \u0627\u0644", 200},
        {"  Zé 10 ", 200},
        {" abc ", 400},
        {"two\nlines", 400},
        {"12345678901234567890123456", 400},
        {"evil\u202Egnp.exe", 400},
        {"a\u200Bb\u200Bc\u200Bd", 400},
        {"flag\U000E0067\U000E007F", 400},
    };
    // Spaces at the ends do not count: "  Zé 10 " is kept as "Zé 10", while " abc " comes down to
    // three letters and is refused.
    for (const auto& [name, status] : names) {
        EXPECT_EQ(me.Send(Route::DisplayName, ToJson(protocol::DisplayNameRequest{name}).Dump()).status, status)
            << name;
    }
    EXPECT_EQ(me.Post(Route::Account)["displayName"], "Zé 10");
    EXPECT_EQ(me.Send(Route::Avatar, R"({"avatarUrl": "file:///etc/passwd"})").status, 400);
}

TEST_F(Accounts, AClientWritesOnlyItsOwnKeysOfItsOwnData) {
    const TestClient other{service, "another device"};
    const std::string before = Snapshot();
    for (const char* key : {"profile", "slots", "statistic", "trophies", "uses/startingKit"}) {
        // Each request pairs a key that a client may write with one that it may not. The whole
        // write has to fail, or "email" would be stored and the snapshots would differ.
        EXPECT_EQ(me.Send(Route::WriteUserData, Format(R"({{"data": {{"email": "a", "{}": "[]"}}}})", key)).status,
                  403);
    }
    EXPECT_EQ(me.Send(Route::Statistics, R"({"statistics": [{"StatisticName": "TotalScore", "Value": 9}]})").status,
              400);
    EXPECT_EQ(me.Send(Route::AddCurrency, R"({"currency": "SC", "amount": 5})").status, 403);
    EXPECT_EQ(me.Status("GetProfile", Json(other.login.playerId).Dump()), 403);
    EXPECT_EQ(Snapshot(), before);

    // The body names another player, but the data goes to the one whose ticket sent it. The value
    // keeps its comma and both spaces.
    me.Post(Route::WriteUserData,
            Format(R"({{"playerId": "{}", "data": {{"tutorialPlayed": "A,B  C"}}}})", other.login.playerId));
    EXPECT_EQ(me.UserData("tutorialPlayed"), "A,B  C");
    EXPECT_TRUE(other.UserData("tutorialPlayed").IsNull());
}

TEST_F(Accounts, OutsideIdentitiesCountOnlyWhereTheyAreHonoured) {
    const std::string link = R"({"kind": "SocialNetwork", "token": "secret"})";
    const std::string login = R"({"titleId": "Development", "kind": "SocialNetwork", "deviceId": "secret"})";
    // By default the service refuses outside identities both for linking and for login.
    EXPECT_EQ(me.Send(Route::Link, R"({"kind": "GamesService", "token": "secret"})").status, 403);
    EXPECT_EQ(me.Send(Route::Login, login).status, 403);
    EXPECT_FALSE(me.login.outsideIdentities);

    Service trusting{{.honourOutsideIdentities = true}};
    const TestClient first{trusting, "first"};
    const TestClient second{trusting, "second"};
    EXPECT_TRUE(first.login.outsideIdentities);
    first.Post(Route::Link, link);
    // A token already linked to one player cannot be linked to a second without force.
    EXPECT_EQ(second.Send(Route::Link, link).status, 409);
    // Such a login carries the token in deviceId. It leads to the linked account, although the
    // second player's client sends it.
    EXPECT_EQ(second.Post(Route::Login, login)["playerId"], first.login.playerId);
    // Force moves the link, so the same login now leads to the second player.
    second.Post(Route::Link, Json::Parse(link).Set("force", true).Dump());
    EXPECT_EQ(second.Post(Route::Login, login)["playerId"], second.login.playerId);

    const std::size_t friends = first.Post(Route::Friends)["Friends"].Size();
    EXPECT_GT(friends, 0u);
    // The friends' board includes the player too, hence one entry more than there are friends.
    EXPECT_EQ(Board(first, Route::FriendsLeaderboard, "Level").size(), friends + 1);
}

TEST_F(Accounts, DevelopmentFunctionsAnswerOnlyOnTheDevelopmentTitle) {
    Service production{{.title = "Production"}};
    const TestClient player{production, "device", "Production"};
    for (const char* name : {"ResetTutorialPlayer", "ReleaseAllCards", "PassTutorial"})
        EXPECT_EQ(player.Status(name), 403) << name;
    // This function reports a refusal in the reply's Status field, where the three above answer
    // with 403.
    EXPECT_NE(player.Call("GiveCoinGem", R"({"currency": "SC", "quantity": 10000})")["Status"], "ok");
    EXPECT_NE(player.Call("GiveCoinGem", R"({"currency": "HC", "quantity": 1000})")["Status"], "ok");
    EXPECT_TRUE(player.UserData("tutorialPlayed").IsNull());

    const int startingCoins = me.Coins();
    EXPECT_EQ(me.Call("GiveCoinGem", R"({"currency": "SC", "quantity": 10000})")["Status"], "ok");
    me.Call("ReleaseAllCards");
    EXPECT_EQ(me.Item("196").RemainingUses, 1);
    EXPECT_EQ(me.Call("PassTutorial"), "ok");
    const Json played = me.UserData("tutorialPlayed");
    EXPECT_EQ(played.Size(), protocol::PassedLessons().size());
    EXPECT_EQ(played[0], "Tutorial One Side Juggle");
    // The reset and the new player's setup together must undo the gifts above: the coins return to
    // the starting amount and the released card is gone.
    me.Call("ResetTutorialPlayer");
    me.Call("CustomizeNewPlayer");
    EXPECT_EQ(me.Coins(), startingCoins);
    EXPECT_EQ(me.Item("196").RemainingUses, 0);
}

using Purchases = ServiceTest;

TEST_F(Purchases, TheServiceDecidesThePrice) {
    const std::string before = Snapshot();
    // The price sent is compared with the store's own. A wrong price or currency gives 409, an
    // item that the named store does not sell gives 404, and a place that is still closed gives
    // 403.
    EXPECT_EQ(me.Buy("Ball", "Ball", "SC", 1), 409);
    EXPECT_EQ(me.Buy("Ball", "Ball", "HC", 0), 409);
    EXPECT_EQ(me.Buy("Ball", "Hair", "SC", 300), 404);
    EXPECT_EQ(me.Buy("Ball", "cosmetic_ads_free", "SC", 0), 404);
    EXPECT_EQ(me.Buy("gems_small", "gems", "HC", 0), 409);
    EXPECT_EQ(me.Buy("46", "deal_cards", "SC", 1000), 409);
    EXPECT_EQ(me.Buy("Marrowquay", "ScenesStore", "SC", 0), 403) << "the second place opens at level 2";
    EXPECT_EQ(Snapshot(), before);
    // Profiles are written whole, so the current one is read, changed in one field and put back.
    me.Arrange([](Player& player) {
        protocol::ProfileRecord profile = player.Profile();
        profile.level = 2;
        player.SetProfile(profile);
    });
    EXPECT_EQ(me.Buy("Marrowquay", "ScenesStore", "SC", 0), 200);
    // Level 2 opens the second place only; this one stays closed.
    EXPECT_EQ(me.Buy("FranceWendlecrest", "ScenesStore", "SC", 0), 403);
}

TEST_F(Purchases, AnswerBothBalancesAsTheyStandAfterwards) {
    me.Arrange([](Player& player) { player.Earn("HC", 100); });
    // The pack is paid in gems and grants coins, so both balances change and the reply has to show
    // the two new values.
    const protocol::PurchaseRequest pack{.itemId = "coins_small", .storeId = "coins", .currency = "HC", .price = 30};
    const auto reply = FromJson<protocol::Balances>(me.Post(protocol::Route::Purchase, ToJson(pack).Dump()));
    EXPECT_EQ(reply.VirtualCurrency, (protocol::Amounts{{"HC", me.Gems()}, {"SC", me.Coins()}}));
}

TEST_F(Purchases, BundlesAreUnpackedAndAStarIsSoldOnce) {
    me.Arrange([](Player& player) { player.Earn("HC", 2000); });
    const int coins = me.Coins();
    const int gems = me.Gems();
    EXPECT_EQ(me.Buy("coins_small", "coins", "HC", 30), 200);
    EXPECT_EQ(me.Coins(), coins + 500);
    // The pack is opened on purchase, so it leaves its coins but no item of its own in the
    // inventory.
    EXPECT_EQ(me.Item("coins_small").RemainingUses, 0);

    EXPECT_EQ(me.Buy("196", "Stars", "HC", 700), 200);
    // At least 1270 gems are left, enough for another 700, so it is ownership that refuses the
    // second sale. The gems spent stay at 30 + 700 = 730.
    EXPECT_EQ(me.Buy("196", "Stars", "HC", 700), 409);
    EXPECT_EQ(me.Gems(), gems - 730);
    EXPECT_EQ(me.Item("196").CustomData["level"], "1");
}

TEST_F(Purchases, FiftyAtOnceWithMoneyForOneGiveOne) {
    Service shared{scratch.In({}, "service.db")};
    const TestClient buyer{shared, "device"};
    // Earns just the difference to 1000, so the buyer can pay exactly once whatever the starting
    // balance.
    buyer.Arrange([](Player& player) { player.Earn("SC", 1000 - player.Balance("SC")); });

    // Atomic, since all fifty threads add to it.
    std::atomic<int> sold = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 50; ++i)
        threads.emplace_back([&] { sold += buyer.Buy("64", "deal_cards", "SC", 1000) == 200; });
    // Destroying a jthread joins it, so every purchase has finished before the count is read.
    threads.clear();

    EXPECT_EQ(sold, 1);
    EXPECT_EQ(buyer.Item("64").RemainingUses, 1);
    EXPECT_EQ(buyer.Coins(), 0);
}

TEST_F(Purchases, TheCatalogVersionRisesOnlyWithTheContent) {
    // Each call starts a service on the same database with the given data, as a restart would, and
    // reads the version it reports.
    const auto versionWith = [&](const GameDataFile& file) {
        Service restarted{scratch.In({}, "service.db"), file};
        return TestClient{restarted, "device"}.Post(Route::TitleData)["Data"]["CatalogVersion"].AsInt();
    };
    GameDataFile file = data.File();
    const int first = versionWith(file);
    EXPECT_EQ(versionWith(file), first);
    // One coin more on the first item of one store is enough of a change to raise the version.
    // `file` is a copy, so the fixture's data stays as it was.
    ++file.stores.at("Ball").front().VirtualCurrencyPrices.at("SC");
    EXPECT_GT(versionWith(file), first);
}

using Leaderboards = ServiceTest;

TEST_F(Leaderboards, RivalsFillEveryBoardAndHaveProfiles) {
    for (const char* name :
         {"TotalScore", "TotalVictories", "champions", "champions_ott", "Weekly Distance", "All-Time Distance"}) {
        const std::vector<LeaderboardEntry> board = Board(me, Route::Leaderboard, name);
        // A board has forty entries even for a new player; positions count from 0, so the last is
        // 39.
        ASSERT_EQ(board.size(), 40u) << name;
        EXPECT_TRUE(std::ranges::is_sorted(board, std::greater{}, &LeaderboardEntry::StatValue));
        EXPECT_EQ(board.back().Position, 39);
        for (const LeaderboardEntry& entry : board) EXPECT_TRUE(protocol::IsWellFormedLook(entry.Profile.Look));
    }
    const LeaderboardEntry best = Board(me, Route::Leaderboard, "TotalScore").front();
    const Json profile = me.Call("GetProfileByID", Json::Object({{"backendId", best.BackendId}}).Dump());
    // The first statistic in an entry's profile is the level, and it must agree with the full
    // profile fetched by id.
    EXPECT_EQ(profile["profile"]["level"], best.Profile.Statistics.at(0).Value);
    EXPECT_EQ(profile["statistics"]["TotalScore"], best.StatValue);
    // The field is spelled "backendid" here and "backendId" in the call above; each function is
    // sent its own spelling.
    const Json stars = me.Call("GetUserInventoryByID", Json::Object({{"backendid", best.BackendId}}).Dump());
    EXPECT_EQ(stars["Inventory"][0]["ItemClass"], "legendary");
    EXPECT_EQ(
        me.Call("GetUserInventoryByID", Json::Object({{"backendid", me.login.playerId}}).Dump())["Inventory"].Size(),
        0u);
    // A statistic that nobody has a value for gives an empty board and not an error.
    EXPECT_TRUE(Board(me, Route::Leaderboard, "unused").empty());
}

TEST_F(Leaderboards, EveryRivalsScoresAreOnesThatMatchesOfItsOwnDeckCanMake) {
    SkipHours(6 * 24); // into the next week, whose bests are new
    (void)me.Post(Route::Leaderboard, R"({"statistic": "Weekly Distance"})");
    service.Administer([&](const Context& context) {
        const int championTotal = HighestChampionTotal(context.data);
        for (const PlayerRow row : context.Accounts().Generated()) {
            const Player rival{context, row};
            // The most that one match can bring with this rival's deck, and so the ceiling for its
            // single-match bests.
            const int highest = HighestDeckScore(rival);
            // A rival without a value on a board counts as 0 there.
            const auto score = [&](const char* board) { return context.Scores().Get(board, row).value_or(0); };
            const auto career = rival.UserData<protocol::Statistic>("statistic");
            EXPECT_LE(score(Statistics::AllTimeBest), highest);
            EXPECT_LE(score(Statistics::WeeklyBest), highest);
            // Widened before multiplying, since matches times the highest score may not fit an
            // int.
            EXPECT_LE(score(Statistics::TotalScore), std::int64_t{career.TotalChallenges} * highest);
            EXPECT_EQ(score(Statistics::TotalScore), career.TotalScore);
            for (const char* board : {Statistics::Champions, Statistics::SpectacleChampions})
                EXPECT_LE(score(board), championTotal);
        }
    });
}

TEST_F(Leaderboards, APageShowsEachPlayerAsTheirOwnPlaceDoesNamedOrGuestWithProfileOrWithout) {
    me.Post(Route::DisplayName, R"({"displayName": "Kairo Page"})");
    // Cleared of its stored data, this player stands for the guest without a name or profile.
    const TestClient guest{service, "a guest's device"};
    guest.Arrange([](Player& player) { player.Clear(); });
    // The rivals have no value for "test", so the page holds just these two players.
    me.Arrange([](Player& player) { player.SetScore("test", 200); });
    guest.Arrange([](Player& player) { player.SetScore("test", 100); });

    const std::vector<LeaderboardEntry> page = Board(me, Route::Leaderboard, "test");
    ASSERT_EQ(page.size(), 2u);
    // Comparing the JSON text covers all the fields it writes, so the page and the single place
    // cannot drift apart in one of them.
    EXPECT_EQ(ToJson(page[0]).Dump(), ToJson(Board(me, Route::OwnPlace, "test").at(0)).Dump());
    EXPECT_EQ(ToJson(page[1]).Dump(), ToJson(Board(guest, Route::OwnPlace, "test").at(0)).Dump());
    EXPECT_EQ(page[0].DisplayName, "Kairo Page");
    EXPECT_THAT(page[1].DisplayName, testing::StartsWith("Guest_"));
}

TEST_F(Leaderboards, OwnPlaceCountsThoseAboveAfterScoresHaveMoved) {
    std::map<PlayerRow, int> values;
    service.Administer([&](const Context& context) {
        const std::vector<PlayerRow> rivals = context.Accounts().Generated();
        // Rivals are picked with repeats, so many of them have their score moved several times.
        // The map keeps the latest value of each as the expected board.
        for (int round = 0; round < 400; ++round) {
            const PlayerRow rival = context.random.Pick(rivals);
            context.Scores().Set("test", rival, values[rival] = context.random.Range(99'000, 101'000));
        }
        // Takes one player off the board and out of the map, so the places are also checked after
        // a removal.
        context.Scores().ClearPlayer(values.begin()->first);
        values.erase(values.begin());
    });
    // With nothing on the board yet, the player stands under all who have a value, with nothing.
    const LeaderboardEntry unplaced = Board(me, Route::OwnPlace, "test").at(0);
    // Positions count from 0, so standing under everyone equals the number of players with a
    // value.
    EXPECT_EQ(unplaced.Position, std::ssize(values));
    EXPECT_EQ(unplaced.StatValue, 0);
    // These cover the foot of the board, its middle, a tie with a rival and a value above all.
    // Only strictly higher scores count as above, so a tie does not push the player down.
    for (const int mine : {0, 99'500, 100'000, values.begin()->second, INT32_MAX}) {
        me.Arrange([&](Player& player) { player.SetScore("test", mine); });
        const auto above = std::ranges::count_if(values, [&](const auto& other) { return other.second > mine; });
        EXPECT_EQ(Board(me, Route::OwnPlace, "test").at(0).Position, above) << mine;
    }
}

TEST_F(Leaderboards, MondayEmptiesTheWeeklyBoardAndMovesTheEventOn) {
    // The event is stored as JSON text inside the title data, so it has to be parsed a second
    // time.
    const auto event = [&] { return Json::Parse(me.Post(Route::TitleData)["Data"]["liveopsScoreGettering"].Text()); };
    // The second "champions" value is lower than the first; the check for 700 below shows that the
    // better one is kept.
    me.Post(Route::Statistics, R"({"statistics": [{"StatisticName": "Weekly Distance", "Value": 900},
        {"StatisticName": "champions", "Value": 700}, {"StatisticName": "champions", "Value": 5}]})");
    const Json thisWeek = event();
    EXPECT_EQ(thisWeek["endtime"], "10/03/2031 00:00:00");

    // 107 hours on, one hour before the week ends, the weekly score still stands. The next hour
    // makes it 108 and empties that board, while "champions", which is not weekly, keeps its
    // value.
    SkipHours(4 * 24 + 11);
    EXPECT_EQ(Board(me, Route::OwnPlace, "Weekly Distance").at(0).StatValue, 900);
    SkipHours(1);
    EXPECT_EQ(Board(me, Route::OwnPlace, "Weekly Distance").at(0).StatValue, 0);
    EXPECT_EQ(Board(me, Route::OwnPlace, "champions").at(0).StatValue, 700);
    EXPECT_NE(event()["challengeId"], thisWeek["challengeId"]);
}

} // namespace
} // namespace nd::service
