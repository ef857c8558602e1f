/*
 * Links accounts to a social network and checks the friends and challenges that follow. Link and
 * Friends post as the given player, so a test can compare a linked account with one that stayed
 * out. Time has to be moved by hand, both to give the links an order and to let a friend's answer
 * arrive.
 */
#include "service/service_fixture.h"

namespace nd::service {

namespace {

namespace Route = protocol::Route;

class SocialNetwork : public ServiceTest {
protected:
    static void Link(const TestClient& player) {
        // The player's own id serves as the token, which gives each account a different one.
        player.Post(Route::Link, Json::Object({{"kind", "SocialNetwork"}, {"token", player.login.playerId}}).Dump());
    }
    static Json Friends(const TestClient& player) { return player.Post(Route::Friends)["Friends"]; }
};

TEST_F(SocialNetwork, LinkedAccountsAreFriendsWithTheMostRecentFirst) {
    const TestClient outsider{service, "outsider"};
    Link(me);
    std::string latest;
    // One more than the 100 that the list shows, so one linked account must drop out. The 36
    // seconds between logins give the links distinct times.
    for (int number = 0; number < 101; ++number) {
        SkipHours(0.01);
        const TestClient other{service, "player " + std::to_string(number)};
        Link(other);
        latest = other.login.playerId;
    }
    EXPECT_EQ(Friends(me).Size(), 100u);
    EXPECT_EQ(Friends(me)[0]["FriendBackendId"], latest);
    EXPECT_EQ(Friends(outsider).Size(), 0u);
}

TEST_F(SocialNetwork, GeneratedFriendsSendOneChallengeAtATimeAndAnswerAfterAWhile) {
    EXPECT_EQ(me.Call("GetUnreadChallenges").Size(), 0u);
    // Nobody else links in this test, so the friend taken from the list below is a generated one.
    Link(me);
    Json challenge = Json::Parse(R"({"challenger": {"mementos": [1, 2, 3], "score": 99}, "tricklist": [46],
                                     "arena": "Marrowquay", "status": 1, "friend": true})");
    challenge.Set("challenged", Json::Object({{"backendId", Friends(me)[0]["FriendBackendId"]}}));
    me.Call("CreateChallenge", challenge.Dump());

    Json inbox = me.Call("GetUnreadChallenges");
    ASSERT_EQ(inbox.Size(), 1u);
    EXPECT_EQ(inbox[0]["status"], 1);
    EXPECT_EQ(inbox[0]["friend"], true);
    EXPECT_GT(inbox[0]["challenger"]["score"].AsInt(), 0);

    // The sent challenge is now entry 1, with status 8 and mementos on the challenged side.
    SkipHours(48);
    inbox = me.Call("GetUnreadChallenges");
    ASSERT_EQ(inbox.Size(), 2u);
    EXPECT_EQ(inbox[1]["status"], 8);
    EXPECT_EQ(inbox[1]["challenged"]["mementos"].Size(), 3u);
}

} // namespace

} // namespace nd::service
