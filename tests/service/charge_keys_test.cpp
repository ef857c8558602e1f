#include <thread>

#include "service/rules/bag_slots.h"
#include "service/rules/grants.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;
using protocol::Currency::Coins;
using protocol::Currency::Energy;
using protocol::Currency::Gems;

/// A charge that the game sends with a key of its own, set up so that one call of it pays.
struct Charge {
    const char* path;
    const char* body;
    void (*arrange)(Player&);
};

void Rich(Player& player) {
    player.Earn(Coins, 100'000);
    player.Earn(Gems, 10'000);
}

const Charge Charges[] = {
    {"/v1/functions/ConsumeEnergy", R"({"chargeKey": "k"})", Rich},
    {"/v1/functions/RefilEnergy", R"({"chargeKey": "k"})",
     [](Player& player) {
         Rich(player);
         ASSERT_TRUE(player.TrySpend(Energy, player.Balance(Energy)));
     }},
    {"/v1/functions/PurchaseCommonTraining",
     R"({"trainingMode": "commonTraining", "trainingType": "silver", "boxid": 0, "isAds": false, "chargeKey": "k"})",
     [](Player& player) {
         Rich(player);
         const std::int64_t later = player.Surroundings().now + 60 * Minute;
         BagSlots slots{};
         slots[0] = {protocol::BagSlotState::Oppened, "silver", later};
         SaveSlots(player, slots);
     }},
    {"/v1/functions/UpgradeItem", R"({"itemID": "46", "level": "1", "chargeKey": "k"})",
     [](Player& player) {
         Rich(player);
         GrantItem(player, "46", 4);
     }},
    {Route::SubtractCurrency, R"({"currency": "SC", "amount": 5, "chargeKey": "k"})", Rich},
};

std::map<std::string, int> Balances(const TestClient& client) {
    auto balances = client.Inventory().VirtualCurrency;
    return {balances.begin(), balances.end()};
}

/// The same charge sent fifty times at once, as a retry or a repeated tap may send it, is paid once and answered alike,
/// and still so when its reply is sent for again later.
using ChargeKeys = ServiceTest;

TEST_F(ChargeKeys, FiftyRacingRepeatsOfAChargePayOnceAndAreAnsweredAlike) {
    Service shared{scratch.In({}, "charges.db")};
    for (const Charge& charge : Charges) {
        SCOPED_TRACE(charge.path);
        const TestClient once{shared, std::string("once ") + charge.path}, raced{shared, charge.path};
        once.Arrange(charge.arrange);
        raced.Arrange(charge.arrange);
        const protocol::Response alone = once.Send(charge.path, charge.body);
        ASSERT_EQ(alone.status, 200) << alone.body;

        std::vector<protocol::Response> replies(50);
        std::vector<std::jthread> threads;
        for (protocol::Response& reply : replies)
            threads.emplace_back([&] { reply = raced.Send(charge.path, charge.body); });
        threads.clear();
        replies.push_back(raced.Send(charge.path, charge.body));

        EXPECT_EQ(Balances(raced), Balances(once)) << "charged as often as a single call";
        EXPECT_EQ(raced.Item("46").CustomData, once.Item("46").CustomData);
        EXPECT_EQ(raced.UserData("slots"), once.UserData("slots"));
        for (const protocol::Response& reply : replies) {
            EXPECT_EQ(reply.status, alone.status);
            EXPECT_EQ(reply.body, replies.front().body);
        }
    }
}

} // namespace
} // namespace nd::service
