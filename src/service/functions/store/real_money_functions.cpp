#include "protocol/store_offers.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/grants.h"
#include "service/rules/paid_packs.h"

#include <algorithm>

namespace nd::service {
namespace {

/// Credits each transaction once, however often it is sent, and answers the balance. A refusal is a plain text.
using GemPackReply = protocol::OrRefusal<protocol::GemPackGrant>;

GemPackReply GrantGemPack(Call& call, const Argument& argument) {
    const std::string productId = argument["productId"].Text();
    const std::string transaction = argument["transactionId"].Text();
    if (std::ranges::count(*call.data.FindStore("gems"), productId, &protocol::StoreItem::ItemId) == 0) {
        argument["productId"].Reject("is not a gem pack");
    }
    if (!call.options.honourPurchases) return GemPackReply::Refused("Error: this service does not honour purchases");
    if (TryUse(call.player, "transaction/" + transaction, Period::Ever)) GrantItem(call.player, productId);
    return {{.gems = call.player.Balance(protocol::Currency::Gems)}};
}

/// The game takes any reply but null for a success.
std::optional<std::string> RemoveAdsPurchase(Call& call) {
    if (!TryGrantPaidPack(call.player, protocol::ProductId::RemoveAds)) return std::nullopt;
    return "ok";
}

const ServerFunction grantGemPack{protocol::functions::GrantGemPack, GrantGemPack,
                                  R"({"productId": "gems_small", "transactionId": "1"})"};
const ServerFunction removeAdsPurchase{protocol::functions::RemoveAdsPurchase, RemoveAdsPurchase};

} // namespace
} // namespace nd::service
