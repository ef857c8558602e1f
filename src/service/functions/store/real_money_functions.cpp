#include "protocol/store_offers.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/grants.h"
#include "service/rules/paid_packs.h"

#include <algorithm>

namespace nd::service {
namespace {

/// Credits each transaction once, however often it is sent, and answers the balance. A refusal is a plain text.
Json GrantGemPack(Call& call, const Argument& argument) {
    const std::string productId = argument["productId"].Text();
    const std::string transaction = argument["transactionId"].Text();
    if (std::ranges::count(*call.data.FindStore("gems"), productId, &protocol::StoreItem::ItemId) == 0) {
        argument["productId"].Reject("is not a gem pack");
    }
    if (!call.options.honourPurchases) return "Error: this service does not honour purchases";
    if (TryUse(call.player, "transaction/" + transaction, Period::Ever)) GrantItem(call.player, productId);
    return Json::Object({{"gems", call.player.Balance(protocol::Currency::Gems)}});
}

/// The game takes any reply but null for a success.
Json RemoveAdsPurchase(Call& call) {
    return TryGrantPaidPack(call.player, protocol::ProductId::RemoveAds) ? Json("ok") : Json();
}

const ServerFunction grantGemPack{protocol::functions::GrantGemPack, GrantGemPack,
                                  R"({"productId": "gems_small", "transactionId": "1"})"};
const ServerFunction removeAdsPurchase{protocol::functions::RemoveAdsPurchase, RemoveAdsPurchase};

} // namespace
} // namespace nd::service
