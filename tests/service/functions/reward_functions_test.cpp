/*
 * Asks for coins, gems, stars and bags as the game would, and checks that an offer pays out no
 * more often than it should. The login calendar is driven by moving the clock: UpdateLoginReward
 * opens a day, GetsLoginPrize then collects that day's prize, and ResetLoginReward starts again
 * once the calendar has run out. The last test skips the calls and grants bags directly on the
 * player, comparing the inventory before and after with the rolls that were revealed.
 */
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

class Rewards : public ServiceTest {
protected:
    Rewards() : ServiceTest({.title = "Production", .seed = 1}) {}

    bool Gets(const char* currency, int quantity) {
        return me.Call("GiveCoinGem",
                       Json::Object({{"currency", currency}, {"quantity", quantity}}).Dump())["Status"] == "ok";
    }

    /// Asks for the prize of that day of the login calendar, as the game would.
    bool GetsLoginPrize(int day) {
        // The expected prize comes from the same title data that the game reads, so the tests
        // follow a change to the calendar. Days count from 0 here, while UpdateLoginReward answers
        // from 1.
        const Json& reward = data.TitleData("loginRewardPrizes_v2")[day]["reward"];
        if (reward["type"] == "bag") {
            const Json bag = Json::Object({{"trainingMode", "commonTraining"}, {"trainingType", reward["bagType"]}});
            // A bag's reply is judged by its coins field, not by a Status as the other kinds are.
            return me.Call("GrantTrainingLoot", bag.Dump()).Has("coins");
        }
        if (reward["type"] == "qov_star") {
            return me.Call("GrantFreeBannerItem", Json::Object({{"itemId", reward["ids"][1]}}).Dump())["Status"] ==
                   "ok";
        }
        // Any type other than coin is asked for as HC.
        return Gets(reward["type"] == "coin" ? "SC" : "HC", reward["amount"].AsInt());
    }
};

TEST_F(Rewards, OnlyWhatIsOnOfferCanBeAskedFor) {
    const int gems = me.Gems();
    EXPECT_FALSE(Gets("HC", 11));
    EXPECT_FALSE(Gets("SC", 10));
    EXPECT_NE(me.Call("GrantFreeBannerItem", R"({"itemId": 196})")["Status"], "ok");
    EXPECT_TRUE(Gets("HC", 10));
    EXPECT_FALSE(Gets("HC", 10));
    EXPECT_TRUE(Gets("HC", 200));
    // Twelve hours bring the deal back here, so it does not wait for 24 hours since it was last
    // taken.
    SkipHours(12);
    EXPECT_TRUE(Gets("HC", 10)) << "the video deal comes back every day";
    EXPECT_FALSE(Gets("HC", 200)) << "the gift does not";
    // 10 + 200 + 10: the two refusals in between paid nothing.
    EXPECT_EQ(me.Gems(), gems + 220);
}

TEST_F(Rewards, EachDayOfTheLoginCalendarPaysOnce) {
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The prize stays shut until UpdateLoginReward has opened its day, so this must come
        // before that call.
        EXPECT_FALSE(GetsLoginPrize(day));
        EXPECT_EQ(me.Call("UpdateLoginReward"), day + 1);
        EXPECT_TRUE(GetsLoginPrize(day));
        EXPECT_FALSE(GetsLoginPrize(day));
        EXPECT_TRUE(me.Call("UpdateLoginReward").IsNull());
        SkipHours(24);
    }
    // Seven skipped days outlast the login ticket, so the same device logs in again.
    me = TestClient{service, "my device", "Production"};
    EXPECT_EQ(me.Call("ResetLoginReward"), WallClock::UnixMilliseconds());
    EXPECT_EQ(me.Call("UpdateLoginReward"), 1);
}

TEST_F(Rewards, TheLoginCalendarCountsWholeDaysFromItsStartAndCannotBeRewound) {
    me.Call("UpdateLoginReward");
    SkipHours(11);
    const std::string before = Snapshot();
    EXPECT_TRUE(me.Call("UpdateLoginReward").IsNull()) << "whatever the time zone, a day lasts 24 hours";
    EXPECT_EQ(Snapshot(), before);
    // 11 + 12 = 23 hours since the start: an hour early is accepted, 13 hours early was not.
    SkipHours(12);
    EXPECT_EQ(me.Call("UpdateLoginReward"), 2) << "a clock an hour fast has begun the second day";
    // 73 hours since the start make three whole days, hence day 4, with day 3 never opened.
    SkipHours(50);
    EXPECT_EQ(me.Call("UpdateLoginReward"), 4) << "a missed day is passed over";

    // A reset partway through the calendar must not open a day again.
    me.Call("ResetLoginReward");
    EXPECT_TRUE(me.Call("UpdateLoginReward").IsNull());
}

TEST_F(Rewards, ABagGivesExactlyWhatItRevealsAndAtLeastWhatItPromises) {
    for (const protocol::Rewardbag& bag : data.Bags()) {
        // Rolls vary, so each bag is opened repeatedly; copies are counted afresh each round.
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(bag.Id);
            const int coins = me.Coins();
            std::map<std::string, int> copies;
            for (const auto& item : me.Inventory().Inventory) copies[item.ItemId] = item.RemainingUses;

            protocol::RewardBagPrize prize;
            me.Arrange([&](Player& player) { prize = GrantBag(player, bag); });
            std::map<protocol::LootBoxItens, int> surplus;
            for (const protocol::RewardRoll& roll : prize.rolls) {
                surplus[roll.type] += roll.quantity;
                if (IsCosmetic(roll.type)) {
                    // The quotes around the skin keep a name from matching as part of a longer
                    // one.
                    EXPECT_THAT(me.Item(roll.id).CustomData["skins"], testing::HasSubstr('"' + roll.Skin + '"'));
                } else {
                    // As the game counts: a roll that brings a new card is one copy.
                    copies[roll.id] += copies[roll.id] == 0 ? 1 : roll.quantity;
                }
            }
            for (const auto& item : me.Inventory().Inventory) {
                if (!data.FindTrick(item.ItemId)) continue;
                // A trick that no roll named and the player did not have counts as 0 in copies, so
                // an unannounced card fails here.
                ASSERT_EQ(item.RemainingUses, copies[item.ItemId]);
            }
            for (const auto& group : bag.GetRollsPerType()) {
                // Promises of one type draw on the same surplus. With 5 rolled, promises of 3 and
                // 2 leave 2, then 0; one more would go below zero and fail.
                for (const auto& promised : group) EXPECT_GE(surplus[promised.Type] -= promised.Quantity, 0);
            }
            EXPECT_EQ(me.Coins(), coins + prize.coins);
        }
    }
    // After all the bags, a card that is neither of rarity 3 nor unlocked at level 1 must still be
    // missing.
    for (const TrickFacts& trick : data.File().tricks) {
        if (trick.rarity == 3 || trick.unlockLevel == 1) continue;
        EXPECT_EQ(me.Item(std::to_string(trick.id)).RemainingUses, 0);
    }
}

} // namespace
} // namespace nd::service
