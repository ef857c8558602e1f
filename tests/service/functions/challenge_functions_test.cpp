/*
 * Checks what a match pays, against a packaged rival or a friend, and when it pays nothing. Small
 * builders make the argument of AnswerChallenge, while Paid and Standing reduce a reply to its
 * payment and to the balances and progress it reports. Tests then compare these with the tuned
 * amounts or with the player's stored state. Many claim scores that disagree with what the service
 * keeps, to show which one counts.
 */
#include "base/text.h"
#include "service/rules/match_bounds.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

Json Side(int score) {
    return Json::Object({{"mementos", Json::Array({1, 2, 3})}, {"score", score}});
}

// The player who answers is the challenged side and the rival the challenger, so own goes into the
// second side although it comes first in the parameters. The rival's score here is merely a claim.
Json Challenge(const Json& id, int own, int rival) {
    return Json::Object(
        {{"ObjectID", id}, {"challenger", Side(rival)}, {"challenged", Side(own)}, {"tricklist", Json::Array({46})}});
}

Json Answer(const TestClient& client, const Json& id, int own, int rival) {
    return client.Call("AnswerChallenge", Challenge(id, own, rival).Dump());
}

Json Reward(int xp, int coins, float reputation) {
    return Json::Object({{"xp", xp}, {"sc", coins}, {"CurrentReputation", reputation}});
}

/// What a match's reply says it paid, without where it leaves the player.
Json Paid(const Json& reply) {
    // Built through Reward, so that both sides of a comparison have the same three members and
    // number types, and the reply's other members are ignored.
    return Reward(reply["xp"].AsInt(), reply["sc"].AsInt(), reply["CurrentReputation"].AsFloat());
}

/// Where a reply says that the call leaves the player.
Json Standing(const Json& reply) {
    return Json::Array({reply["VirtualCurrency"]["SC"], reply["VirtualCurrency"]["HC"], reply["Progress"]});
}

/// Where the player stands, as the service holds it.
Json Standing(const TestClient& client) {
    const protocol::ProfileRecord profile = client.Profile();
    // The order of coins, gems and progress must match the overload that reads a reply, as the two
    // arrays are compared by their text.
    return Json::Array(
        {client.Coins(), client.Gems(),
         ToJson(protocol::Progress{.level = profile.level, .xp = profile.xp, .reputation = profile.reputation})});
}

using Challenges = ServiceTest;

TEST_F(Challenges, APackagedRivalPaysByTheScores) {
    const protocol::PlayerProgression level = data.Level(1);
    const auto& tuned = data.Tuned();
    const int coins = me.Coins();
    EXPECT_EQ(Paid(Answer(me, "bot", 10, 20)), Reward(0, level.coinsDefeat, 0)) << "reputation stops at 0";
    EXPECT_EQ(Paid(Answer(me, "bot", 21, 20)), Reward(tuned.victoryXp, level.coinsVictory, tuned.victoryReputation));
    EXPECT_EQ(Paid(Answer(me, "bot", 20, 20)), Reward(0, level.coinsDefeat, 0));
    EXPECT_EQ(Paid(Answer(me, "bot", 10, 20)), Reward(0, level.coinsDefeat, tuned.defeatReputation));

    // The four matches are a loss, a win, a draw and a loss. A draw pays the coins of a defeat but
    // leaves reputation alone, hence one victory and three defeats.
    EXPECT_EQ(me.Coins(), coins + level.coinsVictory + 3 * level.coinsDefeat);
    EXPECT_EQ(me.Profile().xp, tuned.victoryXp);
    // The first loss could not go below 0, so what remains is one victory's reputation plus the
    // negative amount of the last defeat.
    EXPECT_EQ(me.Profile().reputation, 5);
    const auto slots = FromJson<std::vector<protocol::BagSlot>>(me.UserData("slots"));
    EXPECT_EQ(slots.at(1).state, protocol::BagSlotState::Locked) << "the won bag waits for the one that is unlocking";
    EXPECT_EQ(slots.at(2).state, protocol::BagSlotState::Empty);
}

// The game shows the balances and progress of the reply in place of adding what it paid, so they must be the service's
// own after the call, whatever the match paid or refused.
TEST_F(Challenges, EveryAnswerAndSeenResultIsRepliedWithWhereItLeavesThePlayer) {
    const TestClient pal{service, "friend"};
    me.Call("CreateChallenge", Json::Object({{"challenger", Side(100)},
                                             {"challenged", Json::Object({{"backendId", pal.login.playerId}})},
                                             {"tricklist", Json::Array({46})},
                                             {"arena", "Marrowquay"},
                                             {"status", 1}})
                                   .Dump());
    const Json id = pal.Call("GetUnreadChallenges")[0]["_id"]["$oid"];
    const std::string read = Json::Object({{"ObjectID", id}}).Dump();
    // The order of the rows matters: the result is first marked as read while unanswered, then the
    // friend loses to the stored 100, then the win is collected, and a second reading finds
    // nothing left to pay.
    const struct {
        const char* what;
        const TestClient& player;
        std::function<Json()> call;
    } calls[] = {
        {"a win", me, [&] { return Answer(me, "bot", 21, 20); }},
        {"a draw", me, [&] { return Answer(me, "bot", 20, 20); }},
        {"a loss", me, [&] { return Answer(me, "bot", 10, 20); }},
        {"a seen result not yet answered", me, [&] { return me.Call("MarkAsRead", read); }},
        {"a friend's loss", pal, [&] { return Answer(pal, id, 1, 100); }},
        {"a seen win", me, [&] { return me.Call("MarkAsRead", read); }},
        {"a seen result once more", me, [&] { return me.Call("MarkAsRead", read); }},
    };
    for (const auto& [what, player, call] : calls) {
        SCOPED_TRACE(what);
        const Json before = Standing(player);
        const Json reply = call();
        EXPECT_EQ(Standing(reply).Dump(), Standing(player).Dump());
        // Guards against a reply and a stored state that agree merely because neither moved: when
        // something was paid, the player's standing must have changed.
        if (Paid(reply) != Reward(0, 0, 0)) {
            EXPECT_NE(Standing(player), before) << "nothing was paid";
        }
    }
    // Twice the burst, with the clock standing still, so the later wins are refused their pay and
    // must still report the right standing.
    for (int i = 0; i < 2 * data.Tuned().matchBurst; ++i) {
        SCOPED_TRACE(Format("win {} in a row, some faster than real play", i));
        const Json reply = Answer(me, "bot", 21, 20);
        EXPECT_EQ(Standing(reply).Dump(), Standing(me).Dump());
    }
}

TEST_F(Challenges, WinsCountOnlyAtThePaceOfRealPlay) {
    // No time passes between these wins, so of the 100 just the burst earns experience.
    for (int i = 0; i < 100; ++i) Answer(me, "bot", 2, 1);
    EXPECT_EQ(me.Profile().xp, data.Tuned().matchBurst * data.Tuned().victoryXp);

    // A rival unknown to the service is one of another edition's packaged ones, and its match is no shorter.
    const int shortest = data.ShortestPackagedMatchMilliseconds();
    // The two bounds must differ, or the loop below could not tell that the longer one, of the
    // packaged matches, is the one applied.
    ASSERT_GT(shortest, data.ShortestMatchMilliseconds(std::vector{46}));
    for (int i = 0; i < 20; ++i) {
        // One millisecond short of the bound pays nothing, and the missing millisecond makes the
        // next win pay. This also shows that a refused win does not restart the wait.
        WallClock::Advance(TimeSpan::FromMilliseconds(shortest - 1));
        EXPECT_EQ(Answer(me, "bot", 2, 1)["xp"], 0) << "sooner than the shortest match";
        WallClock::Advance(TimeSpan::FromMilliseconds(1));
        EXPECT_EQ(Answer(me, "bot", 2, 1)["xp"], data.Tuned().victoryXp);
    }
    SkipHours(-3);
    EXPECT_EQ(Answer(me, "bot", 2, 1)["xp"], data.Tuned().victoryXp) << "a clock set back must not lock the player out";
}

TEST_F(Challenges, APackagedRivalThatTheServiceKeepsIsBeatenOnlyByBeatingItsOwnRun) {
    const PackagedRun& rival = data.File().packagedRivals.at(7);
    const Json id = rival.id;
    const int highest = me.HighestMatchScore();
    // Preconditions of the two answers below: the kept score must differ from the claimed 0, and
    // one point more must still be within the player's reach.
    ASSERT_GT(rival.score, 0);
    ASSERT_LT(rival.score, highest);

    // Equalling the kept score is a draw although the claim of 0 would make it a win. One point
    // more wins below although the claim there is INT32_MAX.
    EXPECT_EQ(Answer(me, id, rival.score, 0)["xp"], 0) << "the score to beat is the kept one, not the one claimed";
    EXPECT_EQ(Answer(me, id, rival.score + 1, INT32_MAX)["xp"], data.Tuned().victoryXp);
    const std::string snapshot = Snapshot();
    // The highest score depends on the player's own cards, so it is worked out inside Arrange,
    // where the Player is at hand, and carried out through the captured variable.
    const int best = [&] {
        int score = 0;
        me.Arrange([&](Player& player) { score = HighestScoreWith(player, rival.tricks); });
        return score;
    }();
    EXPECT_EQ(me.Send(protocol::FunctionPath("AnswerChallenge"), Challenge(id, best + 1, 0).Dump()).status, 400)
        << "more than the rival's tricks can score";
    EXPECT_EQ(Snapshot(), snapshot);

    // A rival that the service does not keep can claim no more than its tricks can score at the top card level.
    const Json unknown = Challenge("bot", 1, INT32_MAX);
    EXPECT_EQ(me.Send(protocol::FunctionPath("AnswerChallenge"), unknown.Dump()).status, 400);
    EXPECT_EQ(Snapshot(), snapshot);
}

TEST_F(Challenges, AFriendsChallengeIsAnsweredOnceByItsAddressee) {
    const TestClient pal{service, "friend"};
    const TestClient stranger{service, "stranger"};
    // The challenger is given the stranger's id on purpose. The friend must receive the challenge
    // under the id of the player who sent it, so the service may not take the sender from the
    // argument.
    me.Call("CreateChallenge", Json::Object({{"challenger", Side(100).Set("backendId", stranger.login.playerId)},
                                             {"challenged", Json::Object({{"backendId", pal.login.playerId}})},
                                             {"tricklist", Json::Array({46})},
                                             {"arena", "Marrowquay"},
                                             {"status", 1}})
                                   .Dump());
    EXPECT_EQ(me.Call("GetUnreadChallenges").Size(), 0u);
    const Json received = pal.Call("GetUnreadChallenges")[0];
    EXPECT_EQ(received["challenger"]["backendId"], me.login.playerId);
    const Json id = received["_id"]["$oid"];
    const std::string read = Json::Object({{"ObjectID", id}}).Dump();

    EXPECT_EQ(me.Call("MarkAsRead", read)["sc"], 0) << "not answered yet";
    EXPECT_EQ(Answer(stranger, id, 999, 1)["sc"], 0);
    // The friend's 50 beats the claimed 1 but loses to the stored 100, so it pays a defeat. The
    // later answer of 999 comes too late to change that.
    EXPECT_EQ(Paid(Answer(pal, id, 50, 1)), Reward(0, data.Level(1).coinsDefeat, 0))
        << "the score to beat is the stored one";
    EXPECT_EQ(Answer(pal, id, 999, 1)["sc"], 0);
    EXPECT_EQ(pal.Call("GetUnreadChallenges").Size(), 0u);

    EXPECT_EQ(me.Call("GetUnreadChallenges")[0]["status"], 8);
    EXPECT_EQ(pal.Call("MarkAsRead", read)["sc"], 0);
    // The friend's defeat is the sender's victory, paid when the sender marks the result as read.
    // The friend's own attempt just before neither pays nor uses up this payment.
    EXPECT_EQ(me.Call("MarkAsRead", read)["xp"], data.Tuned().victoryXp);
    EXPECT_EQ(me.Call("MarkAsRead", read)["sc"], 0);
    EXPECT_EQ(me.Call("GetUnreadChallenges").Size(), 0u);
}

} // namespace
} // namespace nd::service
