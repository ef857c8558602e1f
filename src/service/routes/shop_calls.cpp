/*
 * Shows the shop and takes payment in the player's balances. A purchase names its item, currency
 * and price, and goes through only if the store lists exactly that offer. All of its checks come
 * before the charge, and the charge before the grant. An order only stores what is to be paid for,
 * under a new id.
 */
#include "base/text.h"
#include "service/frame/limits.h"
#include "service/routes/direct_calls.h"
#include "service/rules/grants.h"
#include "service/rules/inventory_view.h"
#include "service/rules/look_argument.h"

namespace nd::service {

namespace {

using protocol::StoreItem;

/// There is one catalog, but the location shop calls it by the name of its own part.
void RequireCatalog(const Argument& argument) {
    // An empty name passes, so a call need not say which catalog it means.
    const std::string name = argument["catalog"].TextOrEmpty();
    if (!name.empty() && name != protocol::CatalogName && name != "Scenes") {
        throw ServiceError(ErrorCode::NotFound, "There is no such catalog");
    }
}

// Gives a reference into the store data, not a copy.
const std::vector<StoreItem>& ReadStore(const Call& call, const Argument& argument) {
    RequireCatalog(argument);
    const std::vector<StoreItem>* store = call.data.FindStore(argument["storeId"].Text());
    if (!store) throw ServiceError(ErrorCode::NotFound, "There is no such store");
    return *store;
}

void RequireOffer(const std::vector<StoreItem>& store, const std::string& itemId, const std::string& currency,
                  int price) {
    const auto offer = std::ranges::find(store, itemId, &StoreItem::ItemId);
    if (offer == store.end()) throw ServiceError(ErrorCode::NotFound, "This store does not sell that item");
    const auto asked = offer->VirtualCurrencyPrices.find(currency);
    // The client's price is only compared, never trusted: for an item listed at 500 coins, a call
    // that says 450 is refused, and so is one that names a currency the item has no price in. A
    // price that changed after the client read the store is refused as well, not silently charged.
    if (asked == offer->VirtualCurrencyPrices.end() || asked->second != price) {
        throw ServiceError(ErrorCode::WrongPrice, "That is not the item's price");
    }
}

void Charge(Player& player, const std::string& currency, int amount) {
    // Throws on failure, so nothing after a call to Charge runs unless the amount was paid.
    if (!player.TrySpend(currency, amount)) throw ServiceError(ErrorCode::InsufficientFunds, "The balance is too low");
}

} // namespace

Json DirectCalls::Inventory(Call& call, const Argument&) {
    return ToJson(ViewInventory(call.player));
}

Json DirectCalls::Catalog(Call& call, const Argument& argument) {
    RequireCatalog(argument);
    return ToJson(protocol::CatalogResult{call.data.File().catalog});
}

Json DirectCalls::Store(Call& call, const Argument& argument) {
    return ToJson(protocol::StoreResult{ReadStore(call, argument)});
}

Json DirectCalls::Purchase(Call& call, const Argument& argument) {
    const std::string itemId = argument["itemId"].Id();
    const std::string currency = argument["currency"].OneOf({protocol::Currency::Coins, protocol::Currency::Gems});
    const int price = argument["price"].Int(0, INT32_MAX);
    RequireOffer(ReadStore(call, argument), itemId, currency, price);

    const TrickFacts* trick = call.data.FindTrick(itemId);
    // Only an owned star is refused. Other tricks can be bought again, since their copies add up.
    if (trick && trick->IsStar() && call.player.Owns(itemId)) {
        throw ServiceError(ErrorCode::AlreadyOwned, "The player already has this star");
    }
    const std::string storeId = argument["storeId"].Text();
    if (storeId == protocol::LocationsStore) {
        // An item without an unlock level counts as 0. A place that opens at level 5 refuses a
        // player at level 4 and admits one at level 5.
        const int opens = LocationUnlockLevel(call.data, itemId).value_or(0);
        if (opens > call.player.Profile().level)
            throw ServiceError(ErrorCode::Forbidden, Format("This place opens at level {}", opens));
    }
    const bool paidByVideo = storeId == protocol::VideoCosmeticsStore;
    // The store is tested first, so purchases in other stores do not touch the pace of videos.
    if (paidByVideo && !TryKeepPace(call.player, "videoCosmetic", call.data.Tuned().videoPace)) {
        throw ServiceError(ErrorCode::TooFast, "No video ends so soon after the last");
    }
    // Must stay ahead of GrantItem, or a player who cannot pay would reach the grant.
    Charge(call.player, currency, price);
    GrantItem(call.player, itemId);
    // An item may be a pack of coins or gems, so the game shows both balances as they now stand.
    return ToJson(call.player.Balances());
}

Json DirectCalls::Order(Call& call, const Argument& argument) {
    constexpr int LargestOrder = 100;
    const std::string itemId = argument["itemId"].Id();
    // One when the call gives no quantity, and otherwise from 1 to 100.
    const int quantity = argument["quantity"].IntOr(1, 1, LargestOrder);
    // Needs the item to be in the catalog, but looks at no store and no price.
    if (!call.data.FindItem(itemId)) throw ServiceError(ErrorCode::NotFound, "The catalog has no such item");

    // An order grants nothing until it is paid, and a new one replaces the last.
    const protocol::OrderResult order{call.random.Guid()};
    call.player.SetPrivate("order", Json::Object({{"id", order.orderId}, {"item", itemId}, {"quantity", quantity}}));
    return ToJson(order);
}

Json DirectCalls::AddCurrency(Call&, const Argument&) {
    throw ServiceError(ErrorCode::Forbidden, "A client may not add to its own balance");
}

Json DirectCalls::SubtractCurrency(Call& call, const Argument& argument) {
    using namespace protocol::Currency;
    const std::string currency = argument["currency"].OneOf({Coins, Gems, Energy});
    // Never negative, since subtracting a negative amount would add to the balance. The lower
    // bound also lets the reply negate it without overflow.
    const int amount = argument["amount"].Int(0, INT32_MAX);
    Charge(call.player, currency, amount);
    return ToJson(protocol::CurrencyResult{currency, -amount, call.player.Balance(currency)});
}

} // namespace nd::service
