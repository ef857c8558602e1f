#include "service/service_fixture.h"

namespace nd::service {
namespace {

Json Side(int score) {
    return Json::Object({{"mementos", Json::Array({1, 2, 3})}, {"score", score}});
}

Json Answer(const TestClient& client, const Json& id, int own, int rival) {
    const Json challenge = Json::Object({{"ObjectID", id}, {"challenger", Side(rival)}, {"challenged", Side(own)}});
    return client.Call("AnswerChallenge", challenge.Dump());
}

Json Reward(int xp, int coins, int reputation) {
    return Json::Object({{"xp", xp}, {"sc", coins}, {"CurrentReputation", reputation}});
}

using Challenges = ServiceTest;

TEST_F(Challenges, APackagedRivalPaysByTheScores) {
    const protocol::PlayerProgression level = data.Level(1);
    const int coins = me.Coins();
    EXPECT_EQ(Answer(me, "bot", 10, 20), Reward(0, level.coinsDefeat, 0)) << "reputation stops at 0";
    EXPECT_EQ(Answer(me, "bot", 21, 20), Reward(50, level.coinsVictory, 10));
    EXPECT_EQ(Answer(me, "bot", 20, 20), Reward(0, level.coinsDefeat, 0));
    EXPECT_EQ(Answer(me, "bot", 10, 20), Reward(0, level.coinsDefeat, -5));

    EXPECT_EQ(me.Coins(), coins + level.coinsVictory + 3 * level.coinsDefeat);
    EXPECT_EQ(me.Profile().xp, 50);
    EXPECT_EQ(me.Profile().reputation, 5);
    const auto slots = FromJson<std::vector<protocol::BagSlot>>(me.UserData("slots"));
    EXPECT_EQ(slots.at(1).state, protocol::BagSlotState::Locked) << "the won bag waits for the one that is unlocking";
    EXPECT_EQ(slots.at(2).state, protocol::BagSlotState::Empty);
}

TEST_F(Challenges, WinsCountOnlyAtThePaceOfRealPlay) {
    const Pace pace = data.Tuned().matchPace;
    for (int i = 0; i < 100; ++i) Answer(me, "bot", 2, 1);
    EXPECT_EQ(me.Profile().xp, pace.burst * 50);

    for (int i = 0; i < 20; ++i) {
        WallClock::Advance(TimeSpan::FromSeconds(pace.seconds));
        EXPECT_EQ(Answer(me, "bot", 2, 1)["xp"], 50);
    }
    SkipHours(-3);
    EXPECT_EQ(Answer(me, "bot", 2, 1)["xp"], 50) << "a clock set back must not lock the player out";
}

TEST_F(Challenges, AFriendsChallengeIsAnsweredOnceByItsAddressee) {
    const TestClient pal{service, "friend"};
    const TestClient stranger{service, "stranger"};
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
    EXPECT_EQ(Answer(pal, id, 50, 1), Reward(0, data.Level(1).coinsDefeat, 0)) << "the score to beat is the stored one";
    EXPECT_EQ(Answer(pal, id, 999, 1)["sc"], 0);
    EXPECT_EQ(pal.Call("GetUnreadChallenges").Size(), 0u);

    EXPECT_EQ(me.Call("GetUnreadChallenges")[0]["status"], 8);
    EXPECT_EQ(pal.Call("MarkAsRead", read)["sc"], 0);
    EXPECT_EQ(me.Call("MarkAsRead", read)["xp"], 50);
    EXPECT_EQ(me.Call("MarkAsRead", read)["sc"], 0);
    EXPECT_EQ(me.Call("GetUnreadChallenges").Size(), 0u);
}

} // namespace
} // namespace nd::service
