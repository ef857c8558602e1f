/*
 * Sends match scores by the various calls that accept them and checks two limits: how high a score
 * may be and how soon the next one counts. The fixture builds a body for each call, and Reports
 * pairs them with their paths so that one loop can try the same score everywhere. The height limit
 * is me.HighestMatchScore(), which depends on the player's cards. The pace limit is checked by
 * stepping the stopped clock a millisecond at a time around the shortest match. Because a reply's
 * status alone does not tell whether a result counted, the tests compare snapshots of the
 * service's state.
 */
#include "base/text.h"
#include "protocol/wire.h"
#include "service/rules/match_bounds.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

/// A score that a game reports, from one match that the service did not see.
class ScoreBounds : public ServiceTest {
protected:
    ScoreBounds() : ServiceTest({.title = "Production", .seed = 1}) {
        // Joined before any test body runs, since a tournament score has to name an entry.
        m_ticket = me.Call("TournamentSubscription", R"({"tournament_id": "sprint"})")["_id"]["$oid"].AsString();
    }

    /// An answer plays the rival's tricks: here the player's own deck.
    std::string Answer(int own) const {
        const Json side = Json::Object({{"mementos", Json::Array({1, 1, 1})}, {"score", own}});
        return Json::Object({{"ObjectID", "packaged"},
                             {"challenger", Json::Object({{"score", 0}})},
                             {"challenged", side},
                             {"tricklist", ToJson(me.Profile().deck.at(0))}})
            .Dump();
    }
    static std::string Statistic(int score) {
        // The argument is JSON text inside a JSON string: the inner Dump writes the object, the
        // outer one quotes and escapes it.
        return Json(Json::Object({{"ResultType", 1}, {"Precision", 1}, {"Score", score}}).Dump()).Dump();
    }
    static std::string Board(const char* statistic, int value) {
        const Json update = Json::Object({{"StatisticName", statistic}, {"Value", value}});
        return Json::Object({{"statistics", Json::Array({update})}}).Dump();
    }
    std::string TicketScore(int score) const {
        return Json::Object({{"score", score}, {"player_tournament_id", m_ticket}}).Dump();
    }

    /// Every call that carries a match's score, with this score.
    std::vector<std::pair<std::string, std::string>> Reports(int score) const {
        // Function calls need FunctionPath around their name, while Route::Statistics is already a
        // path. The practice reward takes the bare number as its whole argument.
        return {{protocol::FunctionPath("AnswerChallenge"), Answer(score)},
                {protocol::FunctionPath("UpdateStatistic"), Statistic(score)},
                {protocol::FunctionPath("CheckPracticeReward"), std::to_string(score)},
                {protocol::FunctionPath("AddPlayerTournamentScore"), TicketScore(score)},
                {Route::Statistics, Board("All-Time Distance", score)},
                {Route::Statistics, Board("Weekly Distance", score)}};
    }

    std::string m_ticket;
};

TEST_F(ScoreBounds, AScoreAboveTheBestOfThePlayersOwnDeckIsRefusedAndChangesNothing) {
    // Read once: the refused reports leave the deck alone, so the same value serves both loops.
    // One point separates refusal from acceptance.
    const int best = me.HighestMatchScore();
    for (const auto& [path, body] : Reports(best + 1)) {
        const std::string before = Snapshot();
        EXPECT_EQ(me.Send(path, body).status, 400) << path << " " << body;
        EXPECT_EQ(Snapshot(), before) << path;
    }
    for (const auto& [path, body] : Reports(best)) EXPECT_EQ(me.Send(path, body).status, 200) << path << " " << body;
}

TEST_F(ScoreBounds, TheBoundGrowsWithTheCardsAndStaysFarBelowAnyClaimOfAWholeLadder) {
    const int starter = me.HighestMatchScore();
    // A wide band rather than an exact value, so that tuning can move the bound without breaking
    // the test.
    EXPECT_GT(starter, 300) << "the starter deck can win its first matches";
    EXPECT_LT(starter, 5000);
    // The bound must follow the deck as it is now: a score above the starter's best is accepted
    // once the cards are raised.
    me.RaiseDeck();
    EXPECT_GT(me.HighestMatchScore(), starter);
    EXPECT_EQ(me.Send(protocol::FunctionPath("UpdateStatistic"), Statistic(me.HighestMatchScore())).status, 200);
}

TEST_F(ScoreBounds, AChampionTotalRisesAMatchAtATimeAndNeverPastTheWholeMap) {
    // An absurd total is refused outright. One of 300,000 is accepted but credited in part, so the
    // tests read the board instead of trusting the posted value.
    EXPECT_EQ(me.Send(Route::Statistics, Board("champions", 100'000'000)).status, 400);
    me.Post(Route::Statistics, Board("champions", 300'000));
    // An empty leaderboard means that no total has been recorded yet, and counts as 0.
    const auto total = [&] {
        const Json own = me.Post(Route::OwnPlace, R"({"statistic": "champions"})")["Leaderboard"];
        return own.Size() == 0 ? 0 : own[0]["StatValue"].AsInt();
    };
    const int afterOne = total();
    EXPECT_GT(afterOne, 0);
    EXPECT_LT(afterOne, 2000) << "one champion match of the first stage";
    SkipHours(1);
    // The second post repeats the same claim, yet the total may rise by one match's best at most.
    // If that best were 900, a total of 800 could reach 1,700.
    const int oneMore = me.HighestMatchScore();
    me.Post(Route::Statistics, Board("champions", 300'000));
    EXPECT_GT(total(), afterOne) << "a game that played offline catches up";
    EXPECT_LE(total(), afterOne + oneMore);
}

/// One result of a match, with this score.
struct ModeOfPlay {
    std::string path;
    std::function<std::string(int)> body;
    /// The least time that its match takes.
    int shortest;
};

/// An answer to a packaged rival that the service keeps.
std::string AnswerTo(const std::string& rival, int score) {
    const Json side = Json::Object({{"mementos", Json::Array({1, 1, 1})}, {"score", score}});
    return Json::Object({{"ObjectID", rival}, {"challenged", side}}).Dump();
}

/// A challenge sent to another player.
std::string ChallengeTo(const std::string& player, int score) {
    return Json::Object({{"challenger", Json::Object({{"mementos", Json::Array({1})}, {"score", score}})},
                         {"challenged", Json::Object({{"backendId", player}})},
                         {"tricklist", Json::Array({46})},
                         {"arena", "Marrowquay"},
                         {"status", 1}})
        .Dump();
}

/// Once a burst of results has come, each counts no sooner after the last than the shortest match of its mode could
/// end: the rival's tricks for an answer, the player's own deck for a challenge that they send, the open champion
/// challenges for a champion total, and any match for a best.
TEST_F(ScoreBounds, EachResultCountsNoSoonerThanTheShortestMatchOfItsMode) {
    const PackagedRun& rival = data.File().packagedRivals.front();
    const TestClient pal{service, "pal", "Production"};
    int anyMatch = 0, champion = 0;
    // Both lengths are worked out from the player's record, which is at hand only inside Arrange.
    me.Arrange([&](Player& player) {
        anyMatch = ShortestMatch(player);
        champion = ShortestChampionMatch(player);
    });
    // The order matters: UpdateStatistic runs before Weekly Distance, whose scores start higher
    // for that reason. The lambdas hold rival and pal by reference, so the list must not outlive
    // this test.
    const std::vector<ModeOfPlay> modes{
        {protocol::FunctionPath("AnswerChallenge"), [&](int score) { return AnswerTo(rival.id, score); },
         data.ShortestMatchMilliseconds(rival.tricks)},
        {protocol::FunctionPath("CreateChallenge"), [&](int score) { return ChallengeTo(pal.login.playerId, score); },
         data.ShortestMatchMilliseconds(me.Profile().deck.at(0))},
        {protocol::FunctionPath("UpdateStatistic"), Statistic, anyMatch},
        // Above the bests that the statistics before have raised.
        {Route::Statistics, [](int score) { return Board("Weekly Distance", 100 + score); }, anyMatch},
        {Route::Statistics, [](int score) { return Board("champions", score); }, champion},
    };
    for (const ModeOfPlay& mode : modes) {
        SCOPED_TRACE(mode.body(0));
        // Stops the test here if a length came out as zero, when the step of shortest - 1 below
        // would turn the clock back.
        ASSERT_GT(mode.shortest, 1000) << "every match lasts a while";
        // Each try scores one point more than the last, so a result is not passed over merely for
        // failing to beat an earlier one.
        int score = 0;
        // A result counts when it changes the stored state; the reply is ignored on purpose.
        const auto counts = [&] {
            const std::string before = Snapshot();
            (void)me.Send(mode.path, mode.body(++score));
            return Snapshot() != before;
        };
        // No time passes during the burst, nor between one mode and the next, so each mode needs
        // an allowance of its own.
        for (int result = 0; result < data.Tuned().matchBurst; ++result) EXPECT_TRUE(counts());
        for (int result = 0; result < 3; ++result) {
            // With the burst spent, each further result waits a full match. For a shortest of
            // 60,000, a try at 0 and at 59,999 fails and one at 60,000 counts. The two failed
            // tries must not restart the wait, or the last would fail too.
            EXPECT_FALSE(counts());
            WallClock::Advance(TimeSpan::FromMilliseconds(mode.shortest - 1));
            EXPECT_FALSE(counts()) << "sooner than the shortest match";
            WallClock::Advance(TimeSpan::FromMilliseconds(1));
            EXPECT_TRUE(counts());
        }
    }
}

TEST_F(ScoreBounds, ALiveTournamentScoreMustBeatTheStarsRunAndFitItsTricks) {
    const Json joined = me.Call("TournamentSubscription", R"({"tournament_id": "rookie"})");
    ASSERT_EQ(joined["Status"], 1);
    // In this tournament's reply the entry's id lies under PlayerTournament, not at the top as for
    // the sprint.
    const std::string entry = joined["PlayerTournament"]["_id"]["$oid"].AsString();
    const auto send = [&](int score) {
        return me.Send(protocol::FunctionPath("AddPlayerTournamentScore"),
                       Json::Object({{"score", score}, {"player_tournament_id", entry}}).Dump());
    };
    // Taken after joining, so it covers just the two scores, one far too high and one too low.
    const std::string before = Snapshot();
    EXPECT_EQ(send(1'000'000).status, 400);
    EXPECT_EQ(send(1).status, 400) << "the game sends only a score that beats the star";
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace nd::service
