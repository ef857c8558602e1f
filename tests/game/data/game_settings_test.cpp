/*
 * Checks how the player's state, held in the statics of GameSettings, is filled from service
 * answers, kept when answers are missing, reset by the day and restored from an offline save. The
 * loads only send their requests, so Settle has to run before the results are checked. ServiceSpy
 * stands between game and service to refuse a route or to put an answer in its place. The later
 * tests need no running game and work on profiles, actor names and design variables directly.
 */
#include "game/data/game_settings.h"

#include "base/package.h"
#include "game/backend/network_manager.h"
#include "game/backend/player/card_builder.h"
#include "game/backend/player/player_sync.h"
#include "game/data/constants.h"
#include "game/data/design_variables.h"
#include "game/data/statistic_manager.h"
#include "game/data/time/count_down_manager.h"
#include "game/match/game_app_director.h"
#include "platform/preferences.h"
#include "protocol/look.h"
#include "support/game_test.h"
#include "support/service_spy.h"
#include "support/test_owner.h"

namespace QovGameLogic {
namespace {

using GameSettingsTest = GameTest;
using platform::Preferences;
using testing::ElementsAre;

TEST_F(GameSettingsTest, ASparseOrOddProfileRecordStillLoads) {
    Start();
    ServiceSpy spy;
    // Each field is odd in its own way: a level far too high, a card id without a model, a second
    // deck, an unknown actor and an empty look. Fields such as the reputation and the scene are
    // left out altogether.
    const Json profile =
        R"({"level": 5000, "deck": [[47, 9999, 46], [5]], "selectedActor": "Nobody", "cosmeticProfile": ""})";
    spy.Answer(protocol::Route::ReadUserData,
               Json::Object({{"Data", Json::Object({{"profile", Json::Object({{"Value", profile}})}})}}).Dump());
    GameSettings::MarkLoggedInSocial();
    PlayerSync::LoadProfile(BuildCardLists, false);
    Settle();

    const Profile& user = *GameSettings::user;
    EXPECT_EQ(user.Reputation, -1);
    EXPECT_EQ(user.RandomizedCount, 1);
    EXPECT_EQ(user.selectedSummon, ActorList::Default);
    EXPECT_EQ(user.cosmeticProfile, protocol::DefaultLook);
    EXPECT_EQ(user.profileSceneId, Package::ReadJson("service/new_player.json")["location"].Text())
        << "the new player's";
    // The record says nothing of a social login, so the mark made before the load has to show in
    // the loaded profile.
    EXPECT_TRUE(user.isLoggedInSocial);
    // Asks only for a level above 1, which leaves open what becomes of 5000.
    EXPECT_GT(user.currentLevelPlayerProgression.level, 1);
    EXPECT_THAT(GameSettings::trickListIDs, ElementsAre(47, 9999, 46));
    // The ids keep the unknown 9999 but the models skip it, so positions in the two lists differ:
    // card 46 is at index 2 among the ids and at index 1 here.
    EXPECT_THAT(user.deckStats, ElementsAre(GameSettings::GetCardModel(47), GameSettings::GetCardModel(46)));

    // A reputation missing from the record loads as -1, and this update turns it into 0.
    PlayerSync::UpdateReputation();
    Settle();
    EXPECT_EQ(user.Reputation, 0);
}

TEST_F(GameSettingsTest, MissingAnswersKeepTheOldValues) {
    Start();
    const int coins = GameSettings::coins;
    ServiceSpy spy;
    spy.Refuse(protocol::Route::Inventory);
    // An answer that arrives but carries no result, unlike the refused inventory above.
    spy.Answer(protocol::FunctionPath("UpdateUserTimestamp"), "{}");
    const DateTime dayEnd = GameSettings::user->dailyTimestamp;
    // A day later the daily reset is due, so the profile load has reason to ask for a new
    // timestamp.
    WallClock::Advance(TimeSpan::FromDays(1));
    // The callback belongs to a successful load, so running it at all fails the test.
    PlayerSync::LoadInventory([] { FAIL(); }, false);
    PlayerSync::LoadProfile(nullptr, false);
    Settle();
    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::user->dailyTimestamp, dayEnd);
}

TEST_F(GameSettingsTest, TheDailyResetRunsOnlyOnceTheServersDayHasEnded) {
    Start();
    const DateTime dayEnd = GameSettings::user->dailyTimestamp;
    CountDownManager::AddToRemove("ITA");
    Preferences::SetInt("ITA", 1);
    // The steps add up: the first check is 1 hour in, before the day's end, and the second 25
    // hours in, after it.
    for (const auto& [hours, kept] : {std::pair{1, true}, {24, false}}) {
        WallClock::Advance(TimeSpan::FromHours(hours));
        PlayerSync::LoadProfile(nullptr, false);
        Settle();
        EXPECT_EQ(Preferences::HasKey("ITA"), kept);
        // The new end is counted from the old one, not from the moment of loading, so the time of
        // day at which the reset falls does not drift.
        EXPECT_EQ(GameSettings::user->dailyTimestamp, kept ? dayEnd : dayEnd.AddDays(1));
    }
    // The key is blocked again although its preference is gone, whereas a finished countdown also
    // leaves no preference but is not blocked. A missing preference alone therefore does not tell
    // the two apart.
    EXPECT_TRUE(CountDownManager::IsThisBlocked("ITA"));
}

TEST_F(GameSettingsTest, TheOfflineSaveGameComesBackWholeAndAWonCardCannotBeWonAgain) {
    Start("offline");
    // The card must start out among the deactivated ones, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(FindCard(GameSettings::deactivatedTricks, 60));
    GameSettings::AddCardToTrick(60, 1);
    GameSettings::user->SetLevel(4);
    GameSettings::user->SetXp(30);
    GameSettings::user->selectedSummon = ActorList::Hulmar;
    GameSettings::coins = 1234;
    GameSettings::SaveData();
    const Json saved = ToJson(GameSettings::user);

    // Opening the first scene again makes the game read its save, as at a new start.
    Open("InitialSettings");
    driver.Wait(1);
    EXPECT_EQ(ToJson(GameSettings::user), saved);
    EXPECT_EQ(GameSettings::coins, 1234);
    EXPECT_FALSE(FindCard(GameSettings::deactivatedTricks, 60));
}

TEST_F(GameSettingsTest, AnAnsweredChallengeUpdatesTheStatistics) {
    Start();
    NetworkManager::instance()->UpdateStatistics(
        {Enums::ResultTypes::Win, StatisticManager::CalculatePrecision({1, 2, 3, 4}), 120});
    Settle();
    EXPECT_EQ(StatisticManager::GetStatistic().ChallengeVictories, 1);
    EXPECT_NEAR(StatisticManager::GetStatistic().Precision, 0.4975, 1e-4);
    EXPECT_EQ(StatisticManager::CalculatePrecision({}), 0);
}

TEST(ProfileTest, ObserversHearOnlyOfChangesAndALevelUpCountsWhatIsStillToBeShown) {
    // No game is started here, so the test puts a profile of its own in the shared place, where
    // isLevelUpChalange can find it.
    Profile& user = *(GameSettings::user = std::make_shared<Profile>());
    std::vector<int> heard;
    const testing_support::TestOwner listening;
    user.OnChangeLevelCallback.Add(&listening, [&](int level) { heard.push_back(level); });
    user.OnChangeXPCallback.Add(&listening, [&](int xp) { heard.push_back(xp); });
    for (const int level : {2, 2}) user.SetLevel(level);
    for (const int xp : {7, -5, 90, 90}) user.SetXp(xp);
    // The second 2 and the second 90 change nothing and stay silent; -5 is raised to 0 and heard
    // as 0.
    EXPECT_THAT(heard, ElementsAre(2, 7, 0, 90));

    // Written straight to the field, so no observer hears of it. At level 2 with 100 points,
    // winning 9 falls just short of a level-up and winning 10 reaches it.
    user.currentLevelPlayerProgression.xp = 100;
    user.xpWon = 9;
    EXPECT_FALSE(GameAppDirector::isLevelUpChalange());
    user.xpWon = 10;
    EXPECT_TRUE(GameAppDirector::isLevelUpChalange());
}

// A guest is named after the player's id, and a stored profile that lost its name takes one after its stored id, so
// that no player goes nameless. Before the service has given an id the name draws a word instead.
TEST(ProfileTest, AGuestIsNamedAfterTheIdThatTheProfileHolds) {
    // The name takes the first six characters of the id.
    EXPECT_EQ(Profile("A6C7188E0551111E").name, "Guest_A6C718");
    EXPECT_THAT(Profile("").name, testing::MatchesRegex("Guest_[A-Za-z]+"));

    Profile stored("A6C7188E0551111E");
    stored.name = "Kai";
    Json json = stored.WriteJson();
    Profile read;
    read.ReadJson(json);
    EXPECT_EQ(read.name, "Kai");
    json.Set("id", "FF00AA11");
    json.Remove("name");
    // The profile still holds "Kai" and the former id from the first read, so the name has to be
    // made afresh from the id in this record.
    read.ReadJson(json);
    EXPECT_EQ(read.name, "Guest_FF00AA");
}

TEST(ConstantsTest, TitleDataRenamesOnlyPlayableStars) {
    Constants::UpdateActorsNames(R"([{"Id": 1, "Name": "A"}, {"Id": 15, "Name": "B"}, {"Id": 1, "Name": "C"}])");
    // Id 1 is Dravik, and the later of its two entries wins.
    EXPECT_EQ(Constants::ACTOR_TO_STRING.at(ActorList::Dravik), "C");
    // The entry for id 15 must not add a name to the table.
    EXPECT_EQ(Constants::ACTOR_TO_STRING.size(), 36u);
}

TEST(DesignVariableTest, IsFoundOnlyAsItsOwnKind) {
    EXPECT_TRUE(BaseVariable::GetGameDesignStruct<ShowOff>("IntroShowOff"));
    // The name exists but with another type, which gives an empty result just as an unknown name
    // does.
    EXPECT_FALSE(BaseVariable::GetGameDesignStruct<Int>("IntroShowOff"));
    EXPECT_FALSE(BaseVariable::GetGameDesignStruct<Int>("Nothing"));
}

} // namespace
} // namespace QovGameLogic
