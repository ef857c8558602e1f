#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/daily_deals.h"
#include "service/rules/grants.h"
#include "service/rules/paid_packs.h"
#include "service/rules/prize_claims.h"

namespace nd::service {

namespace {

constexpr const char* NotDue = "Error: this prize is not due";

/// Its balances are the frame's to write.
protocol::GrantReply StatusOf(bool granted) {
    return {.Status = granted ? "ok" : NotDue};
}

protocol::GrantReply GiveCoinGem(Call& call, const Argument& argument) {
    using namespace protocol::Currency;
    constexpr int LargestGift = 1'000'000;
    const std::string currency = argument["currency"].OneOf({Coins, Gems});
    const int quantity = argument["quantity"].Int(1, LargestGift);
    if (!TryClaim(call.player, {currency == Coins ? PrizeKind::Coins : PrizeKind::Gems, quantity}))
        return StatusOf(false);
    call.player.Earn(currency, quantity);
    return StatusOf(true);
}

/// Opens a bag on the spot, without a slot. The game reads any reply as a prize, so a refusal is null.
std::optional<protocol::PaidBag> GrantTrainingLoot(Call& call, const Argument& argument) {
    const std::string mode = argument["trainingMode"].OneOf({"commonTraining"});
    const protocol::Rewardbag* bag = call.data.FindBag(argument["trainingType"].Text());
    if (!bag) argument["trainingType"].Reject("is not a bag");
    if (!TryClaim(call.player, {.kind = PrizeKind::Bag, .id = bag->Id})) return std::nullopt;
    return protocol::PaidBag{{}, GrantBag(call.player, *bag, mode)};
}

/// A star that is already owned only gains a copy: the game asks for its upgrade next.
/// Without an argument it gives the day's free deal.
protocol::GrantReply GrantFreeBannerItem(Call& call, const Argument& argument) {
    if (argument.IsEmpty()) return StatusOf(TryTakeFreeDeal(call.player));
    const std::string itemId = argument["itemId"].Id();
    if (!call.data.FindItem(itemId)) argument["itemId"].Reject("is not in the catalog");
    if (IsPaidPack(itemId)) return StatusOf(TryGrantPaidPack(call.player, itemId));
    if (!TryClaim(call.player, {.kind = PrizeKind::Item, .id = itemId})) return StatusOf(false);
    GrantItem(call.player, itemId);
    return StatusOf(true);
}

const ServerFunction giveCoinGem{protocol::functions::GiveCoinGem, GiveCoinGem,
                                 R"({"currency": "HC", "quantity": 10})"};
const ServerFunction grantTrainingLoot{protocol::functions::GrantTrainingLoot, GrantTrainingLoot,
                                       R"({"trainingMode": "commonTraining", "trainingType": "bronze"})"};
const ServerFunction grantFreeBannerItem{protocol::functions::GrantFreeBannerItem, GrantFreeBannerItem,
                                         R"({"itemId": "TShirt_Qov_Events"})"};

} // namespace
} // namespace nd::service
