/*
 * Checks that weekly prizes are paid only for progress that the player can really have made. The
 * client writes its score into its own user data, and the prizes are then claimed through the
 * ordinary coin, bag and card functions. Claims are therefore judged by the rises that the server
 * has counted, not by the number last written. The helpers differ in time: a bare write takes
 * none, while a report moves the clock on as a match would.
 */
#include "service/rules/weekly_event.h"
#include "protocol/wire.h"
#include "service/frame/calendar.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

/// The weekly event as the game plays it: it writes its progress, and then claims the prizes that it has reached.
class WeeklyEvent : public ServiceTest {
protected:
    WeeklyEvent() : ServiceTest({.title = "Production", .seed = 1}) {}

    int ThisWeeksChallenge() const {
        // The title data holds the event as a string of JSON, which has to be parsed a second
        // time.
        return Json::Parse(me.Post(Route::TitleData)["Data"]["liveopsScoreGettering"].Text())["challengeId"].AsInt();
    }

    void Write(int score, std::optional<int> challenge = {}) const {
        // The progress is stored as a string within the data object, so it is dumped once by
        // itself and again with the request.
        const Json progress =
            Json::Object({{"ChallengeID", challenge.value_or(ThisWeeksChallenge())}, {"Score", score}});
        me.Post(Route::WriteUserData,
                Json::Object({{"data", Json::Object({{protocol::WeeklyProgressKey, progress.Dump()}})}}).Dump());
    }
    /// Writes the progress as the game does after a match, which takes a while.
    void Report(int score, std::optional<int> challenge = {}) const {
        Write(score, challenge);
        // The 0.05 hours are three minutes. Without them, a row of reports would run into the
        // limit on how fast scores may rise.
        SkipHours(0.05);
    }

    /// Reports match after match, each as good as the player can play, until the score is reached.
    void Climb(int score) const {
        // The climb starts from 0, whatever was written before. With a best match of 3000, a goal
        // of 7000 is reported as 3000, 6000 and 7000.
        for (int reached = 0; reached < score;) Report(reached = std::min(score, reached + me.HighestMatchScore()));
    }

    /// A ticket lasts a week.
    void LogInAgain() { me = TestClient{service, "my device", "Production"}; }

    // The amount is all that names the prize in this claim, so it must match one exactly.
    bool GetsCoins(int amount) const {
        return me.Call("GiveCoinGem", Json::Object({{"currency", "SC"}, {"quantity", amount}}).Dump())["Status"] ==
               "ok";
    }
    bool GetsBag(const char* bag) const {
        const Json argument = Json::Object({{"trainingMode", "commonTraining"}, {"trainingType", bag}});
        return me.Call("GrantTrainingLoot", argument.Dump()).IsObject();
    }

    /// The first prizes of every week: 200 coins at 300 points, a bronze bag at 1200.
    static constexpr int FirstPrize = 200, FirstScore = 300, BagScore = 1200;
};

TEST_F(WeeklyEvent, APrizeIsPaidOnceItsScoreIsReachedAndOnlyOnce) {
    const int coins = me.Coins();
    Report(FirstScore - 1);
    EXPECT_FALSE(GetsCoins(FirstPrize)) << "not reached yet";
    Report(FirstScore);
    EXPECT_FALSE(GetsBag("bronze")) << "only the first prize is reached";
    EXPECT_TRUE(GetsCoins(FirstPrize));
    EXPECT_FALSE(GetsCoins(FirstPrize)) << "paid already";
    EXPECT_FALSE(GetsCoins(FirstPrize + 1)) << "no such prize";
    EXPECT_EQ(me.Coins(), coins + FirstPrize);

    Report(BagScore);
    EXPECT_TRUE(GetsBag("bronze"));
    EXPECT_FALSE(GetsBag("bronze"));
}

TEST_F(WeeklyEvent, OnlyRisesCountAndNoFasterThanPlay) {
    // Ten rises of 1000 points in no time at all, of which the pace of play allows five.
    for (int i = 0; i < 20; ++i) Write(i % 2 == 0 ? 1000 : 0);
    EXPECT_TRUE(GetsCoins(500)) << "4500 points were reached";
    EXPECT_FALSE(GetsBag("silver")) << "7000 points were not";
}

TEST_F(WeeklyEvent, AWriteCountsNoMoreThanTheBestMatchOfThePlayersDeck) {
    const int coins = me.Coins(), gems = me.Gems();
    Write(20'000);
    EXPECT_FALSE(GetsBag("silver")) << "7000 points are more than one match of the starter deck can score";
    EXPECT_FALSE(GetsBag("gold"));
    EXPECT_EQ(me.Coins(), coins);
    EXPECT_EQ(me.Gems(), gems);
    Climb(7'000);
    EXPECT_TRUE(GetsBag("silver")) << "played up to it, match by match";
}

TEST_F(WeeklyEvent, AFallIsNoRiseHoweverFarItGoes) {
    Report(FirstScore - 1);
    Report(std::numeric_limits<int>::min());
    EXPECT_FALSE(GetsCoins(FirstPrize));
    // From the lowest int to the highest is a rise of 4,294,967,295, which does not fit an int.
    // Counted as one match, it still lifts the 299 points past 300.
    Report(std::numeric_limits<int>::max());
    EXPECT_TRUE(GetsCoins(FirstPrize)) << "the whole range is a rise, which counts as one match";
}

TEST_F(WeeklyEvent, LastWeeksPrizesCanBeClaimedInTheNextWeekButNoLater) {
    const int lastWeek = ThisWeeksChallenge();
    // Reaches both the coins at 300 and the bag at 1200, and claims neither before the week ends.
    Report(BagScore);
    WallClock::Freeze(DateTime::FromUnixMilliseconds(EndOfWeek(WallClock::UnixMilliseconds()) + Hour));
    EXPECT_NE(ThisWeeksChallenge(), lastWeek);
    // A game left running over the week's end goes on with the old progress.
    Report(BagScore + FirstScore, lastWeek);
    EXPECT_TRUE(GetsCoins(FirstPrize));
    // The late report rose by exactly 300 points. Had they counted for the new week, its first
    // prize would be paid here.
    EXPECT_FALSE(GetsCoins(FirstPrize)) << "a new week starts from nothing";

    Report(FirstScore);
    EXPECT_TRUE(GetsCoins(FirstPrize)) << "the new week's own prize";
    SkipHours(24 * 7);
    // The skip outlasts the login ticket, so the client has to log in before it can claim.
    LogInAgain();
    EXPECT_FALSE(GetsBag("bronze")) << "two weeks on, the old bag has lapsed";
}

TEST_F(WeeklyEvent, AStarPrizeIsTheWeeksStarsCard) {
    const int challenge = ThisWeeksChallenge();
    const Json weeks = data.Table("weekly_event")["challenges"];
    const auto star = FromJson<protocol::ActorList>(weeks[static_cast<std::size_t>(challenge)]["ActorChallenge"]);
    // The card is looked up by the star that this week's challenge names, so the test holds for
    // whichever challenge is running.
    const auto card = std::ranges::find(data.File().tricks, star, &TrickFacts::star);
    ASSERT_NE(card, data.File().tricks.end());
    const std::string argument = Json::Object({{"itemId", card->id}}).Dump();

    // The deck is raised before the climb, which takes its steps from the best match that the deck
    // can score.
    me.RaiseDeck();
    // Stops one point short of the card's 20,000, so that the next report alone decides.
    Climb(19'999);
    EXPECT_NE(me.Call("GrantFreeBannerItem", argument)["Status"], "ok");
    Report(20'000);
    EXPECT_EQ(me.Call("GrantFreeBannerItem", argument)["Status"], "ok");
    EXPECT_EQ(me.Item(std::to_string(card->id)).RemainingUses, 1);
    EXPECT_NE(me.Call("GrantFreeBannerItem", argument)["Status"], "ok");
}

TEST_F(WeeklyEvent, TheChallengeFollowsTheWeekAndEveryNumberHasAChallenge) {
    const Json weeks = data.Table("weekly_event")["challenges"];
    EXPECT_EQ(weeks.Size(), static_cast<std::size_t>(data.Tuned().weeklyChallenges));
    const int first = ThisWeeksChallenge();
    for (int week = 1; week <= data.Tuned().weeklyChallenges; ++week) {
        SkipHours(24 * 7);
        LogInAgain();
        // The number wraps round: with 4 challenges and a start at 3, the next week has 0. The
        // last turn of the loop comes back to the first challenge.
        EXPECT_EQ(ThisWeeksChallenge(), (first + week) % data.Tuned().weeklyChallenges);
    }
}

} // namespace
} // namespace nd::service
