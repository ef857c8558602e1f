/*
 * Pays coins a second time out of a doubling offer kept for a match or a bag. The amount comes
 * from the offer, so the caller names what to double but not how much. A second function starts a
 * spell of doubled coins, on development titles only.
 */
#include "service/frame/server_function.h"
#include "service/rules/doubling.h"

namespace nd::service {
namespace {

constexpr int OfBag = 0, OfMatch = 1;

// An unknown bag is refused, while a known one with no offer gives 0.
int TakeBagCoins(Call& call, const Argument& named) {
    const std::string mode = named["trainingMode"].OneOf({"commonTraining", "intenseTraining"});
    const protocol::Rewardbag* bag = call.data.FindBag(named["trainingType"].Text());
    if (!bag) named["trainingType"].Reject("is not a bag");
    return TakeDoubling(call.player, BagCoins(mode, bag->Id)).value_or(0);
}

/// Pays the coins of the latest match, or of the latest such bag, once more. 0 when there is nothing to double.
protocol::DoublingReply GivePlayerDoubleXImmediately(Call& call, const Argument& argument) {
    // LootBox is read only when Type is 0, so a call for a match may leave it out.
    const int coins = argument["Type"].Int(OfBag, OfMatch) == OfBag ? TakeBagCoins(call, argument["LootBox"])
                                                                    : TakeDoubling(call.player, MatchCoins).value_or(0);
    call.player.Earn(protocol::Currency::Coins, coins);
    return {.coins = coins};
}

std::string GivePlayerDoubleXPerTime(Call& call) {
    StartDoubleCoinsTime(call.player);
    return "ok";
}

const ServerFunction doubleNow{
    protocol::functions::GivePlayerDoubleXImmediately, GivePlayerDoubleXImmediately,
    R"({"Type": 0, "LootBox": {"trainingMode": "commonTraining", "trainingType": "bronze"}})"};
const ServerFunction doubleForAWhile{protocol::functions::GivePlayerDoubleXPerTime, GivePlayerDoubleXPerTime,
                                     Availability::DevelopmentOnly};

} // namespace
} // namespace nd::service
