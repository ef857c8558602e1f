/*
 * Plays a new player through account calls for equipment, saved choices, statistics, practice,
 * upgrades, energy and skins. A test sends calls through the fixture's client and compares the
 * replies with what the profile, inventory or user data holds afterwards. Granted cards and earned
 * coins are put in place with Arrange, and waiting is done by SkipHours. Steps within a test build
 * on each other, so their order matters.
 */
#include "base/text.h"
#include "protocol/look.h"
#include "service/rules/grants.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

using AccountFunctions = ServiceTest;

TEST_F(AccountFunctions, ANewPlayerIsEquippedOnce) {
    const protocol::ProfileRecord profile = me.Profile();
    ASSERT_FALSE(profile.deck.at(0).empty());
    for (const int trick : profile.deck[0]) EXPECT_EQ(me.Item(std::to_string(trick)).CustomData["level"], "1");
    EXPECT_EQ(me.Item("Bun").CustomData["skins"], R"(["n","V"])");
    EXPECT_EQ(me.UserData("slots").Size(), 3u);

    // The repeated call answers 1 but must leave the whole snapshot alone, or the starting items
    // could be collected twice.
    const std::string before = Snapshot();
    EXPECT_EQ(me.Call("CustomizeNewPlayer"), 1);
    EXPECT_EQ(Snapshot(), before);
}

// The skips need a start at least 12 and less than 13 hours into the day. From 12:00, 11 hours
// lead to 23:00, still before the first midnight, and one more reaches it, where the reply must
// already name the next one.
TEST_F(AccountFunctions, TheGameDayEndsAtMidnight) {
    const std::int64_t midnight = Start().Date().AddDays(1).ToUnixMilliseconds();
    EXPECT_EQ(me.Call("UpdateUserTimestamp"), midnight);
    SkipHours(11);
    EXPECT_EQ(me.Call("UpdateUserTimestamp"), midnight);
    SkipHours(1);
    EXPECT_EQ(me.Call("UpdateUserTimestamp"), midnight + Day);
    EXPECT_EQ(me.Profile().dailyTimestamp, midnight + Day);
}

TEST_F(AccountFunctions, ChoicesAreCheckedAndStored) {
    const auto cosmetics = [](const std::string& look, const char* location) {
        return Json::Object({{"cosmeticProfile", look}, {"profileSceneId", location}}).Dump();
    };
    const std::string look = Replace(protocol::DefaultLook, "KenHair:K", "Mohawk:r");
    // The rows run in order against one player, and refused rows follow each kind of accepted one,
    // so the values read at the end also show that a 400 overwrote nothing.
    const std::tuple<const char*, std::string, int> calls[] = {
        {"SaveCosmeticData", cosmetics(look, "Marrowquay"), 200},
        {"SaveCosmeticData", cosmetics(Replace(look, "Mohawk", "../x"), ""), 400},
        {"SaveCosmeticData", cosmetics(look + ",N", ""), 400},
        {"SaveCosmeticData", cosmetics(look, "Ball"), 400},
        {"SaveCosmeticData", cosmetics(Replace(look, "Ball:H", "StarBall:a"), ""), 400},
        {"SaveCosmeticData", cosmetics(look, "FranceStadelmoor"), 400},
        {"SaveSelectedActor", R"("Qov_Lynx")", 200},
        {"SaveSelectedActor", R"("Velka")", 400},
        {"SavePlayerDeck", "[50, 46]", 200},
        {"SavePlayerDeck", "[46, 46]", 400},
        {"SavePlayerDeck", "[46, 64]", 400},
        {"SavePlayerDeck", "[46, 196]", 400},
        {"SavePlayerDeck", "[46, 47, 48, 49, 50]", 400},
        {"SavePlayerDeck", "[]", 400},
    };
    // Mohawk is granted because the accepted look wears it. Owning 196 does not help its row: a
    // deck of 46 and 196 is still refused.
    me.Arrange([](Player& player) {
        GrantItem(player, "196");
        GrantItem(player, "Mohawk");
        protocol::ProfileRecord profile = player.Profile();
        profile.level = 2;
        player.SetProfile(profile);
    });
    for (const auto& [function, argument, status] : calls) EXPECT_EQ(me.Status(function, argument), status) << argument;

    const protocol::ProfileRecord profile = me.Profile();
    EXPECT_EQ(profile.cosmeticProfile, look);
    EXPECT_EQ(profile.profileSceneId, "Marrowquay");
    EXPECT_EQ(profile.selectedActor, "Qov_Lynx");
    EXPECT_EQ(me.UserData("profile")["deck"].Dump(), "[[50,46]]");
}

TEST_F(AccountFunctions, StatisticsAddUp) {
    // The argument is a JSON string that itself holds JSON, so the text is wrapped in Json for
    // Dump to quote and escape it.
    const auto send = [&](const char* result) { return me.Call("UpdateStatistic", Json(result).Dump()); };
    send(R"({"ResultType": 1, "Precision": 0.5, "Score": 300})");
    send(R"({"ResultType": 2, "Precision": 1, "Score": 200})");
    const Json totals = send(R"({"ResultType": 0, "Precision": 0.25, "Score": 50})");
    // Precision is a running sum, not an average: 0.5 + 1 + 0.25 = 1.75, just as the scores give
    // 300 + 200 + 50 = 550. Type 1 counts a victory, 2 a draw, and 0 raises neither count.
    EXPECT_EQ(totals, Json::Parse(R"({"ChallengeVictories": 1, "ChallengeDraws": 1, "TotalChallenges": 3,
                                      "TotalScore": 550, "Precision": 1.75})"));
    EXPECT_EQ(me.UserData("statistic"), totals);
    EXPECT_EQ(me.Post(protocol::Route::OwnPlace, R"({"statistic": "TotalScore"})")["Leaderboard"][0]["StatValue"], 550);
    EXPECT_EQ(me.Status("UpdateStatistic", Json(R"({"ResultType": 1, "Precision": 9, "Score": 1})").Dump()), 400);
}

TEST_F(AccountFunctions, TheTrainingLevelStopsAtTheLastGoal) {
    EXPECT_EQ(me.Call("CheckPracticeReward", "1"), 1);
    me.RaiseDeck();
    for (int i = 0; i < 30; ++i) me.Call("CheckPracticeReward", std::to_string(me.HighestMatchScore()));
    EXPECT_EQ(me.Profile().practiceLevel, data.TitleData("gameSettings")["practiceAchievements"].Size());
}

TEST_F(AccountFunctions, AnUpgradeNeedsCopiesAndCoinsAndHappensOnce) {
    // The level sent is the one the card has before the upgrade, so a repeated request names a
    // level already left and is refused rather than charged again. A reply with data means
    // success.
    const auto upgrade = [&](const std::string& id, int level) {
        return me.Call("UpgradeItem", Json::Object({{"itemID", id}, {"level", std::to_string(level)}}).Dump())
            .Has("data");
    };
    const int coins = me.Coins();
    EXPECT_FALSE(upgrade("46", 1));
    me.Arrange([](Player& player) { GrantItem(player, "46", 4); });
    EXPECT_FALSE(upgrade(TestClient(service, "other").Item("46").ItemInstanceId, 1));
    EXPECT_TRUE(upgrade(me.Item("46").ItemInstanceId, 1));
    EXPECT_FALSE(upgrade("46", 1));
    EXPECT_FALSE(upgrade("46", 2)) << "two of the five copies were counted for the first upgrade";
    EXPECT_FALSE(upgrade("Ball", 0));
    // Exactly one price is gone after one success and several refusals. The five copies below, one
    // owned and four granted, are still there because an upgrade counts copies without using them
    // up.
    EXPECT_EQ(me.Coins(), coins - data.TitleData("costToLevelUp")["Common"]["level1"].AsInt());
    EXPECT_EQ(me.Item("46").RemainingUses, 5);

    me.Arrange([](Player& player) { GrantItem(player, "196"); });
    EXPECT_TRUE(upgrade("196", 1)) << "a star needs no copies";
    EXPECT_FALSE(upgrade("196", 2)) << "but coins";
    me.Arrange([](Player& player) { player.Earn("SC", 1'000'000); });
    int level = 2;
    // A success moves the card up one level, so the first refused level is the top one; 99 just
    // keeps the loop finite. The hour's wait keeps the pace of star challenges from ending the
    // climb early.
    while (level < 99 && upgrade("196", level)) {
        ++level;
        SkipHours(1);
    }
    EXPECT_EQ(level, data.Tuned().topCardLevel);
}

TEST_F(AccountFunctions, AStarRisesByAChallengeAtThePaceOfRealOnesOrByASpareCopy) {
    const auto upgrade = [&](int level) {
        return me.Call("UpgradeItem", Json::Object({{"itemID", "196"}, {"level", std::to_string(level)}}).Dump())
            .Has("data");
    };
    me.Arrange([](Player& player) {
        GrantItem(player, "196");
        player.Earn("SC", 1'000'000);
    });
    const Pace pace = data.Tuned().starChallengePace;
    int level = 1;
    for (int won = 0; won < pace.burst; ++won) EXPECT_TRUE(upgrade(level++));
    const int coins = me.Coins();
    const std::string before = Snapshot();
    EXPECT_FALSE(upgrade(level)) << "no challenge is won so soon after the last";
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(me.Coins(), coins);

    me.Arrange([](Player& player) { GrantItem(player, "196"); });
    EXPECT_TRUE(upgrade(level++)) << "a gift of the star owned";
    EXPECT_FALSE(upgrade(level)) << "spends its copy";
    // Dividing by 3600.0 keeps the part of an hour: 1800 seconds make 0.5, where whole-number
    // division would give 0 and no wait.
    SkipHours(pace.seconds / 3600.0);
    EXPECT_TRUE(upgrade(level));
}

TEST_F(AccountFunctions, EnergyRechargesByTheClockAndRefillsForGems) {
    const auto energy = [&] { return me.Inventory().VirtualCurrency.at("ED"); };
    const int gems = me.Gems();
    EXPECT_EQ(me.Call("RefilEnergy")["Status"], 0) << "already full";
    // Waiting with full energy must store nothing extra: after five hours the first use still
    // leaves 4 of 5.
    SkipHours(5);
    for (int left = 4; left >= 0; --left) EXPECT_EQ(me.Call("ConsumeEnergy")["Result"]["Balance"], left);
    EXPECT_EQ(me.Call("ConsumeEnergy")["Status"], 0);

    // At ten minutes a unit, 25 minutes give two. One is used, which leaves 1, and 5 minutes of
    // the third remain, which are 300 seconds.
    SkipHours(25.0 / 60);
    EXPECT_EQ(me.Call("ConsumeEnergy")["Result"]["Balance"], 1);
    EXPECT_EQ(me.Inventory().VirtualCurrencyRechargeTimes.at("ED").SecondsToRecharge, 300)
        << "spending keeps the timer";

    EXPECT_EQ(me.Call("RefilEnergy")["Result"]["Balance"], 5);
    EXPECT_EQ(me.Gems(), gems - data.TitleData("gameSettings")["energyRefillPriceGems"].AsInt());
    me.Call("ConsumeEnergy");
    me.Arrange([](Player& player) { EXPECT_TRUE(player.TrySpend("HC", player.Balance("HC"))); });
    EXPECT_EQ(me.Call("RefilEnergy")["Status"], 0);
    EXPECT_EQ(energy(), 4);
    SkipHours(24);
    EXPECT_EQ(energy(), 5);
}

TEST_F(AccountFunctions, EachPurchaseOfACosmeticPaysForOneSkin) {
    const auto choose = [&](const char* skin) {
        return me.Call("SaveCosmeticSkinData", Json::Object({{"itemId", "TShirt_Colors"}, {"skinDataId", skin}}).Dump())
            .Text();
    };
    EXPECT_THAT(choose("a"), testing::HasSubstr("Error:"));
    ASSERT_EQ(me.Buy("TShirt_Colors", "Shirt", "SC", 300), 200);
    // The refusals of t and A come before a is accepted, so they also show that a failed choice
    // does not use up the purchase's one pick.
    EXPECT_THAT(choose("t"), testing::HasSubstr("player already have this"));
    EXPECT_THAT(choose("A"), testing::HasSubstr("Error:"));
    EXPECT_EQ(choose("a"), R"(["t","a"])");
    EXPECT_THAT(choose("b"), testing::HasSubstr("Error:"));
}

} // namespace
} // namespace nd::service
