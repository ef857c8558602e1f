/*
 * Checks how bags in a player's slots are unlocked, granted, bought and doubled, and that refused
 * calls pay nothing. Give writes the slots directly, OnSlot sends a call about one of them, and
 * States reads back what was saved. A refused grant answers with an array and a successful one
 * with an object that has coins, which is how the tests tell them apart.
 */
#include "service/rules/bag_slots.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

using State = protocol::BagSlotState;
using testing::ElementsAre;

class Bags : public ServiceTest {
protected:
    // Replaces the player's slots as a whole: those past the end of the list become empty. The
    // list must not be longer than the three slots, as the index is not checked.
    void Give(const std::vector<std::string>& bagIds) {
        me.Arrange([&](Player& player) {
            BagSlots slots{};
            for (std::size_t i = 0; i < bagIds.size(); ++i) slots[i] = {State::CanOpen, bagIds[i]};
            SaveSlots(player, slots);
        });
    }

    Json OnSlot(const std::string& function, int boxid, const std::string& bagId = "", bool isAds = false) {
        return me.Call(
            function,
            Json::Object(
                {{"boxid", boxid}, {"trainingMode", "commonTraining"}, {"trainingType", bagId}, {"isAds", isAds}})
                .Dump());
    }

    std::vector<State> States() {
        std::vector<State> states;
        for (const auto& slot : FromJson<BagSlots>(me.UserData("slots"))) states.push_back(slot.state);
        return states;
    }
};

TEST_F(Bags, OneUnlocksAtATimeAndIsGrantedNeitherEarlyNorTwice) {
    Give({"silver", "gold"});
    const int coins = me.Coins();
    EXPECT_TRUE(OnSlot("CheckGrantTrainingLootbox", 0).IsArray());
    OnSlot("OpenTrainingLootbox", 0);
    OnSlot("OpenTrainingLootbox", 1);

    // The two skips straddle the silver bag's three hours: at 2.99 it must still be refused, and
    // at 3.01 it is ready.
    SkipHours(2.99);
    for (const int boxid : {0, 1, 2}) {
        OnSlot("CheckOppenedTrainingLootbox", boxid);
        EXPECT_TRUE(OnSlot("CheckGrantTrainingLootbox", boxid).IsArray());
    }
    EXPECT_THAT(States(), ElementsAre(State::Oppened, State::Locked, State::Empty));

    SkipHours(0.02);
    OnSlot("CheckOppenedTrainingLootbox", 0);
    // The first bag's end also frees the second: Locked turns to CanOpen, but its own unlocking
    // does not start by itself.
    EXPECT_THAT(States(), ElementsAre(State::CanGrant, State::CanOpen, State::Empty));
    EXPECT_EQ(OnSlot("CheckGrantTrainingLootbox", 0)["coins"], 220);
    EXPECT_TRUE(OnSlot("CheckGrantTrainingLootbox", 0).IsArray());
    EXPECT_FALSE(OnSlot("PurchaseCommonTraining", 0, "silver").Has("coins"));
    EXPECT_EQ(me.Coins(), coins + 220);
}

TEST_F(Bags, ARefusedPurchaseChangesNothing) {
    Give({"gold", "bronze"});
    // Unlocking the gold bag also locks the bronze one in slot 1, which the attempts on that slot
    // rely on.
    OnSlot("OpenTrainingLootbox", 0);
    const std::string before = Snapshot();
    const std::tuple<int, const char*, bool> attempts[] = {
        {0, "gold", false},   // 60 gems, of 50
        {0, "gold", true},    // a video opens only bronze
        {0, "bronze", true},  // not what the slot holds
        {0, "bronze", false}, // nor at that price
        {1, "bronze", true},  // locked
        {2, "bronze", true},  // empty
    };
    for (const auto& [boxid, bagId, isAds] : attempts)
        EXPECT_FALSE(OnSlot("PurchaseCommonTraining", boxid, bagId, isAds).Has("coins")) << boxid << bagId << isAds;
    EXPECT_FALSE(OnSlot("PurchaseMinutesTraining", 1, "bronze").Has("result"));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Bags, GemsAreChargedOnlyForTimeThatIsLeft) {
    Give({"bronze", "bronze", "bronze"});
    EXPECT_EQ(OnSlot("PurchaseCommonTraining", 0, "bronze")["charged"], 6);
    OnSlot("OpenTrainingLootbox", 1);
    EXPECT_EQ(OnSlot("PurchaseCommonTraining", 1, "bronze", true)["charged"], 0);
    OnSlot("OpenTrainingLootbox", 2);
    SkipHours(1);
    EXPECT_EQ(OnSlot("PurchaseCommonTraining", 2, "bronze")["charged"], 0);
    // Of 50 gems just the first bag's 6 are spent. The second was opened by a video and the third
    // had finished within the hour, so both charged 0.
    EXPECT_EQ(me.Gems(), 44);
}

TEST_F(Bags, VideosCountNoFasterThanTheyCanBeWatched) {
    Give({"gold"});
    const std::int64_t end = OnSlot("OpenTrainingLootbox", 0)[0]["timestamp"].AsInt64();
    for (int i = 0; i < 30; ++i) OnSlot("PurchaseMinutesTraining", 0, "gold");
    // A video that counts brings the end forward by 30 * 60'000 = 1,800,000 milliseconds. The
    // clock stands still during the 30 calls, so no more than the burst may count.
    EXPECT_EQ(end - me.UserData("slots")[0]["timestamp"].AsInt64(), data.Tuned().videoPace.burst * 30 * 60'000);
}

TEST_F(Bags, TheFreeOnesAreLimited) {
    EXPECT_EQ(me.Call("GrantSpecificTrainingLoot")["coins"], 220);
    me.Call("RequestTrainingLootbox");
    me.Call("RequestTrainingLootbox");
    Json nothing = me.Call("GrantSpecificTrainingLoot");
    // The reply carries the balances even when nothing is granted, so they are taken out before
    // comparing with an empty prize.
    nothing.Remove("VirtualCurrency");
    EXPECT_EQ(nothing, ToJson(protocol::RewardBagPrize{}));
    EXPECT_THAT(States(), ElementsAre(State::CanOpen, State::Empty, State::Empty));
}

TEST_F(Bags, OnlyCoinsThatWereWonAreDoubledAndOnlyOnce) {
    const auto doubled = [&](const char* bagId) {
        const Json bag = Json::Object({{"trainingMode", "commonTraining"}, {"trainingType", bagId}});
        return me.Call("GivePlayerDoubleXImmediately", Json::Object({{"Type", 0}, {"LootBox", bag}}).Dump())["coins"];
    };
    OnSlot("PurchaseCommonTraining", 0, "silver");
    // Read after the purchase, so that the sum at the end measures the doubling alone. The refused
    // special bag must not use up the doubling of the silver one.
    const int coins = me.Coins();
    EXPECT_EQ(doubled("special"), 0);
    EXPECT_EQ(me.Call("GivePlayerDoubleXImmediately", R"({"Type": 1})")["coins"], 0);
    EXPECT_EQ(doubled("silver"), 220);
    EXPECT_EQ(doubled("silver"), 0);
    EXPECT_EQ(me.Coins(), coins + 220);
}

} // namespace
} // namespace nd::service
