/*
 * Walks players through seasons by moving the clock, earning points and claiming prizes, then
 * reads back what the service recorded. Points come from AddSeasonPrize, at most four a day, and
 * every third one reaches the next prize, which Claim can then collect once. The fixture first
 * raises the player to the level at which points are accepted. Open asks for the current season on
 * each call, so its answer changes as the clock passes an end date. A test that crosses a week has
 * to log in again before its next call.
 */
#include "base/text.h"
#include "protocol/player_season.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

using protocol::AddSeasonPrizeResult;
using protocol::SeasonModel;

class Seasons : public ServiceTest {
protected:
    /// Daily goals, and with them the season's points, open at the tuning's level.
    Seasons() { Stand(GoalsLevel()); }

    [[nodiscard]] int GoalsLevel() const { return data.Tuned().dailyGoalsLevel; }

    // Only the level changes, and it belongs to the player, so it still holds after LogInAgain.
    void Stand(int level) {
        me.Arrange([level](Player& player) {
            protocol::ProfileRecord profile = player.Profile();
            profile.level = level;
            player.SetProfile(profile);
        });
    }

    // With no open season, at(0) throws and the test ends there.
    SeasonModel Open() {
        return FromJson<std::vector<SeasonModel>>(me.Call("GetOpenSeasons", R"({"Status": 1})")).at(0);
    }
    AddSeasonPrizeResult Records() { return FromJson<AddSeasonPrizeResult>(me.Call("GetPlayerSeason")); }

    /// True when the point was counted.
    bool AddPoint() { return me.Call("AddSeasonPrize")["Status"] == 1; }
    // At most four a day will pass. A failed ASSERT leaves this helper but not the test that
    // called it.
    void AddPoints(int count) {
        for (int point = 0; point < count; ++point) ASSERT_TRUE(AddPoint());
    }

    /// A minute into the next season.
    void ToNextSeason() {
        // Measured from the clock's present time, so it works from any point within the season.
        // The wait may outlast the ticket, hence the new login.
        WallClock::Advance(Open().EndDate - WallClock::UtcNow() + TimeSpan::FromMinutes(1));
        LogInAgain();
    }
    /// A ticket lasts a week.
    void LogInAgain() { me = TestClient{service, "my device"}; }

    // Gives back the whole reply: Status 1 means paid, 0 refused, and a paid one also carries
    // Prize and PlayerPrizes.
    Json Claim(const std::string& season, int id) {
        return me.Call("ClaimSeasonPrize", Json::Object({{"SeasonId", season}, {"Id", id}}).Dump());
    }
};

TEST_F(Seasons, FollowOneAnotherFromTheClockAlone) {
    const SeasonModel first = Open();
    EXPECT_LE(first.StartDate, WallClock::UtcNow());
    EXPECT_GT(first.EndDate, WallClock::UtcNow());
    EXPECT_FALSE(first.Prizes.empty());

    // One second before the end is still the first season; an hour later the second has begun,
    // starting exactly where the first ended.
    WallClock::Advance(first.EndDate - WallClock::UtcNow() - TimeSpan::FromSeconds(1));
    EXPECT_EQ(Open()._id, first._id) << "a season lasts to its last second";
    SkipHours(1);
    const SeasonModel second = Open();
    EXPECT_NE(second._id, first._id);
    EXPECT_EQ(second.TitleName, first.TitleName + 1);
    EXPECT_EQ(second.StartDate, first.EndDate);

    SkipHours(5 * 365 * 24);
    LogInAgain();
    const SeasonModel later = Open();
    // More than 100 seasons must fit into these 1,825 days, without anyone having played or
    // started them.
    EXPECT_GT(later.TitleName, second.TitleName + 100);
    EXPECT_GT(later.EndDate, WallClock::UtcNow());
    EXPECT_EQ(later.Prizes.size(), first.Prizes.size());
}

TEST_F(Seasons, ANewPlayerHasNoRecordAndAnEarliestDate) {
    const AddSeasonPrizeResult records = Records();
    EXPECT_EQ(records.Status, protocol::SeasonRequestStatus::Success);
    EXPECT_TRUE(records.PlayerPrizes.empty());
    // A default DateTime stands for a player whose record has never changed.
    EXPECT_EQ(records.LastUpdate, DateTime());
}

TEST_F(Seasons, EveryThirdPointReachesAPrizeAndOnlyFourCountEachDay) {
    // The third point reaches the first prize and the fourth begins the way to the second, so four
    // points show one prize.
    AddPoints(4);
    EXPECT_FALSE(AddPoint()) << "a fifth goal in a day";
    AddSeasonPrizeResult records = Records();
    ASSERT_EQ(records.PlayerPrizes.size(), 1u);
    EXPECT_EQ(records.PlayerPrizes[0].SeasonId, Open()._id.oid);
    EXPECT_EQ(records.PlayerPrizes[0].Points, 4);
    ASSERT_EQ(records.PlayerPrizes[0].Prizes.size(), 1u);
    EXPECT_EQ(records.PlayerPrizes[0].Prizes[0].Id, Open().Prizes[0].Id);

    // A new day lifts the limit of four. Two more points make six, which reaches the second prize.
    SkipHours(24);
    const DateTime before = Records().LastUpdate;
    AddPoints(2);
    records = Records();
    EXPECT_EQ(records.PlayerPrizes[0].Prizes.size(), 2u);
    EXPECT_GT(records.LastUpdate, before);
}

TEST_F(Seasons, BelowTheLevelOfTheDailyGoalsAPointIsRefusedClearlyAndChangesNothing) {
    // The lowest level and the last one before the goals open, so both ends of the closed range
    // are tried.
    for (const int level : {1, GoalsLevel() - 1}) {
        SCOPED_TRACE(level);
        Stand(level);
        const std::string before = Snapshot();
        const Json reply = me.Call("AddSeasonPrize");
        EXPECT_EQ(reply["Status"], 0);
        EXPECT_THAT(reply["StatusMessage"].AsString(), testing::HasSubstr(Format("level {}", GoalsLevel())));
        // The goal gems are closed below this level as well.
        EXPECT_EQ(me.Call("GiveDailyTaskGem")["Gems"], 0);
        ASSERT_EQ(Snapshot(), before);
    }
    EXPECT_TRUE(Records().PlayerPrizes.empty());
    // The same player is accepted as soon as the level is right: the earlier refusals leave no
    // trace.
    Stand(GoalsLevel());
    EXPECT_TRUE(AddPoint());
}

TEST_F(Seasons, EachChangeMovesTheMarkOnByAWholeSecond) {
    AddPoints(1);
    const DateTime first = Records().LastUpdate;
    AddPoints(1);
    const DateTime second = Records().LastUpdate;
    // Two changes at the same instant would otherwise share one date, and LastUpdate could not
    // show that the second took place.
    EXPECT_EQ(second - first, TimeSpan::FromSeconds(1)) << "the clock is stopped";
    EXPECT_EQ(second.TimeOfDay().Milliseconds(), 0);
}

TEST_F(Seasons, APrizeIsPaidOnceAndOnlyWhenReached) {
    const SeasonModel season = Open();
    const std::string id = season._id.oid;
    // The prize exists but no point has been earned, so the claim is refused.
    EXPECT_EQ(Claim(id, season.Prizes[0].Id)["Status"], 0) << "not reached";
    AddPoints(3);
    const int coins = me.Coins();
    const Json paid = Claim(id, season.Prizes[0].Id);
    EXPECT_EQ(paid["Status"], 1);
    // The first prize is coins, so Prize is a plain number, and the balance must rise by just that
    // much.
    EXPECT_EQ(paid["Prize"], season.Prizes[0].Amount);
    EXPECT_EQ(me.Coins(), coins + season.Prizes[0].Amount);
    EXPECT_TRUE(FromJson<AddSeasonPrizeResult>(paid["PlayerPrizes"]).PlayerPrizes[0].Prizes[0].IsRewarded);

    EXPECT_EQ(Claim(id, season.Prizes[0].Id)["Status"], 0) << "twice";
    EXPECT_EQ(Claim(id, season.Prizes[1].Id)["Status"], 0) << "the next one";
    EXPECT_EQ(Claim("season-99999", 0)["Status"], 0) << "a season still to come";
    EXPECT_EQ(Claim("elsewhere", 0)["Status"], 0);
    // None of the four refused claims may have moved the balance.
    EXPECT_EQ(me.Coins(), coins + season.Prizes[0].Amount);
}

TEST_F(Seasons, NoClaimReachesAnotherPlayersPrizeOrBendsTheArguments) {
    const SeasonModel season = Open();
    const std::string id = season._id.oid;
    AddPoints(3);
    // Points belong to the player who earned them: the same season and prize are refused to
    // another account.
    const TestClient other{service, "another device"};
    const int otherCoins = other.Coins();
    EXPECT_EQ(
        other.Call("ClaimSeasonPrize", Json::Object({{"SeasonId", id}, {"Id", season.Prizes[0].Id}}).Dump())["Status"],
        0)
        << "reached by someone else";
    EXPECT_EQ(other.Coins(), otherCoins);

    const int coins = me.Coins();
    // Near misses of a valid claim: a leading zero, a minus sign, a number too large for an
    // integer, a trailing space, wrong types, a missing season and bodies that are no object.
    // Either a 400 or Status 0 will do, as long as nothing is paid.
    for (const std::string argument :
         {R"({"SeasonId": "season-01", "Id": 0})", R"({"SeasonId": "season--1", "Id": 0})",
          R"({"SeasonId": "season-99999999999999999999", "Id": 0})", R"({"SeasonId": "season-0 ", "Id": 0})",
          R"({"SeasonId": ["season-0"], "Id": 0})", R"({"SeasonId": "season-0", "Id": -1})",
          R"({"SeasonId": "season-0", "Id": 1e9})", R"({"SeasonId": "season-0", "Id": "0"})", R"({"Id": 0})", "[]",
          "null"}) {
        const protocol::Response reply = me.Send(protocol::FunctionPath("ClaimSeasonPrize"), argument);
        EXPECT_TRUE(reply.status == 400 || (reply.Succeeded() && Json::Parse(reply.body)["result"]["Status"] == 0))
            << argument << ": " << reply.status << " " << reply.body;
    }
    EXPECT_EQ(me.Coins(), coins);
    // Also shows that none of the malformed claims used the prize up.
    EXPECT_EQ(Claim(id, season.Prizes[0].Id)["Status"], 1) << "the prize still waits for its own claim";
}

TEST_F(Seasons, AnEndedSeasonKeepsWhatItOwesAndDropsTheRest) {
    const SeasonModel first = Open();
    // Three points on each of two days make six and reach two prizes. The first is claimed here,
    // so one is still owed when the season ends.
    for (int day = 0; day < 2; ++day, SkipHours(24)) AddPoints(3);
    Claim(first._id.oid, first.Prizes[0].Id);

    ToNextSeason();
    // The first point of the new season gives it a record of its own, listed after the old one.
    AddPoints(1);
    AddSeasonPrizeResult records = Records();
    ASSERT_EQ(records.PlayerPrizes.size(), 2u) << "the second prize of the first season is owed";
    EXPECT_EQ(records.PlayerPrizes[1].Points, 1);

    const Json bag = Claim(first._id.oid, first.Prizes[1].Id);
    EXPECT_EQ(bag["Status"], 1);
    // The second prize is a bag, so Prize is an object with rolls instead of a number.
    EXPECT_TRUE(bag["Prize"].Has("rolls"));
    records = Records();
    // Once the last owed prize is paid, the ended season's record goes and the current one moves
    // to the front.
    ASSERT_EQ(records.PlayerPrizes.size(), 1u);
    EXPECT_EQ(records.PlayerPrizes[0].SeasonId, Open()._id.oid);
}

TEST_F(Seasons, EveryKindOfPrizeOnTheTrackCanBeGiven) {
    // Starting at the beginning of a season leaves the most days for earning the whole track.
    ToNextSeason();
    const SeasonModel season = Open();
    // Three points per prize at four a day: ten prizes would need 30 points, so the loop would run
    // eight days and earn 32. The login is renewed daily because the track can take longer than a
    // ticket lasts.
    for (std::size_t day = 0; day * 4 < season.Prizes.size() * 3; ++day, SkipHours(24), LogInAgain()) AddPoints(4);
    // The days spent must not have run past the season's end, or the claims below would test an
    // ended season.
    ASSERT_EQ(Open()._id, season._id);
    for (const protocol::SeasonPrize& prize : season.Prizes) {
        SCOPED_TRACE(prize.Id);
        const Json reply = Claim(season._id.oid, prize.Id);
        EXPECT_EQ(reply["Status"], 1);
        if (prize.Reward == protocol::RewardsTypes::Card) {
            // At least, not exactly: the player may have held copies of the card before the prize.
            EXPECT_GE(me.Item(reply["Prize"].Text()).RemainingUses, prize.Amount);
        }
    }
}

TEST_F(Seasons, GoalGemsNeverOutnumberTodaysGoals) {
    // With no goal met today the allowance is zero, so even the first request is turned away.
    EXPECT_EQ(me.Call("GiveDailyTaskGem")["Status"], "maxDailyTaskReached");
    AddPoints(2);
    const int gems = me.Gems();
    EXPECT_EQ(me.Call("GiveDailyTaskGem")["Status"], "ok");
    EXPECT_EQ(me.Call("GiveDailyTaskGem")["Status"], "ok");
    EXPECT_EQ(me.Call("GiveDailyTaskGem")["Status"], "maxDailyTaskReached");
    // Two goals allow two payments of 2 gems; the third request adds nothing.
    EXPECT_EQ(me.Gems(), gems + 4);
}

} // namespace
} // namespace nd::service
