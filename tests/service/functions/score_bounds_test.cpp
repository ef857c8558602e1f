#include "base/text.h"
#include "protocol/wire.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

/// A score that a game reports, from one match that the service did not see.
class ScoreBounds : public ServiceTest {
protected:
    ScoreBounds() : ServiceTest({.title = "Production", .seed = 1}) {
        m_ticket = me.Call("TournamentSubscription", R"({"tournament_id": "sprint"})")["_id"]["$oid"].AsString();
    }

    static std::string Answer(int own) {
        const Json side = Json::Object({{"mementos", Json::Array({1, 1, 1})}, {"score", own}});
        return Json::Object(
                   {{"ObjectID", "packaged"}, {"challenger", Json::Object({{"score", 0}})}, {"challenged", side}})
            .Dump();
    }
    static std::string Statistic(int score) {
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
    EXPECT_GT(starter, 300) << "the starter deck can win its first matches";
    EXPECT_LT(starter, 5000);
    me.RaiseDeck();
    EXPECT_GT(me.HighestMatchScore(), starter);
    EXPECT_EQ(me.Send(protocol::FunctionPath("UpdateStatistic"), Statistic(me.HighestMatchScore())).status, 200);
}

TEST_F(ScoreBounds, AChampionTotalRisesAMatchAtATimeAndNeverPastTheWholeMap) {
    EXPECT_EQ(me.Send(Route::Statistics, Board("champions", 100'000'000)).status, 400);
    me.Post(Route::Statistics, Board("champions", 300'000));
    const auto total = [&] {
        const Json own = me.Post(Route::OwnPlace, R"({"statistic": "champions"})")["Leaderboard"];
        return own.Size() == 0 ? 0 : own[0]["StatValue"].AsInt();
    };
    const int afterOne = total();
    EXPECT_GT(afterOne, 0);
    EXPECT_LT(afterOne, 2000) << "one champion match of the first stage";
    SkipHours(1);
    const int oneMore = me.HighestMatchScore();
    me.Post(Route::Statistics, Board("champions", 300'000));
    EXPECT_GT(total(), afterOne) << "a game that played offline catches up";
    EXPECT_LE(total(), afterOne + oneMore);
}

TEST_F(ScoreBounds, ALiveTournamentScoreMustBeatTheStarsRunAndFitItsTricks) {
    const Json joined = me.Call("TournamentSubscription", R"({"tournament_id": "rookie"})");
    ASSERT_EQ(joined["Status"], 1);
    const std::string entry = joined["PlayerTournament"]["_id"]["$oid"].AsString();
    const auto send = [&](int score) {
        return me.Send(protocol::FunctionPath("AddPlayerTournamentScore"),
                       Json::Object({{"score", score}, {"player_tournament_id", entry}}).Dump());
    };
    const std::string before = Snapshot();
    EXPECT_EQ(send(1'000'000).status, 400);
    EXPECT_EQ(send(1).status, 400) << "the game sends only a score that beats the star";
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace nd::service
