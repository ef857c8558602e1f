/*
 * Loads the catalog, the stores and the inventory, and carries out purchases and balance changes.
 * Catalog and store lists are looked for in ItemCache first; online, a miss goes to the service,
 * and its reply is handed to the cache for the next load. Both kinds of online purchase pass
 * through SendPurchase, which turns a reply or an error into one PurchaseOutcome, while
 * PurchaseItem in offline mode pays from OfflineLedger instead. Balances in a PurchaseItem reply
 * reach PlayerStanding before the callback runs.
 */
#include "game/backend/backend_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/client/item_cache.h"
#include "game/backend/client/reply_handling.h"
#include "game/backend/client/service_client.h"
#include "game/backend/client/watched_request.h"
#include "game/backend/network_manager.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/backend/player/player_sync.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "protocol/purchase_verdict.h"
#include "protocol/wire.h"

namespace QovGameLogic {
namespace {

namespace Route = protocol::Route;

/// A balance too low and a price gone stale are how the service answers a player who may not buy: the shops tell the
/// player so, and nothing went wrong.
bool IsAnAnswer(PurchaseOutcome outcome) {
    return outcome == PurchaseOutcome::TooLittleMoney || outcome == PurchaseOutcome::StalePrice;
}

/// `onBought` reads the reply before the callback hears of it.
void SendPurchase(const char* route, const Json& body, const std::function<void(PurchaseOutcome)>& callback,
                  bool showLoading, const std::string& successLine, const std::string& failureLine,
                  const std::function<void(const Json&)>& onBought = {}) {
    // No watchdog covers a purchase: the screen stays until Post runs one of the two handlers, and
    // each of them hides it before answering.
    BackendController::ShowLoadingScreen(showLoading);
    // The handlers copy what they need, because they run in a later frame, when the caller's
    // strings may be gone.
    ServiceClient::Post(
        route, body,
        [=](const Json& reply) {
            BackendController::HideLoadingScreen();
            Log::Info(successLine);
            if (onBought) onBought(reply);
            Answer(callback, PurchaseOutcome::Bought);
        },
        [=](const ErrorReply& error) {
            BackendController::HideLoadingScreen();
            const PurchaseOutcome outcome = OutcomeOf(error);
            const std::string line = failureLine + " - " + error.message;
            if (IsAnAnswer(outcome)) {
                Log::Info(line);
            } else {
                Log::Error(line);
            }
            Answer(callback, outcome);
        });
}

} // namespace

void BackendController::LoadCatalog(const std::string& catalog, ReplyCallback<std::vector<CatalogItem>> callback) {
    const std::string name = ItemCache::GetCatalogString(catalog);
    // A hit answers before LoadCatalog returns, a reply from the service in a later frame, so
    // callers must cope with both. The pointer is good only during the callback.
    if (const auto cached = TryFromJson<std::vector<CatalogItem>>(ItemCache::LoadLocalData(name))) {
        return Answer(callback, &*cached);
    }
    ServiceClient::Ask<protocol::CatalogResult>(
        Route::Catalog, ToJson(protocol::CatalogRequest{catalog}),
        [name, callback](const protocol::CatalogResult& result) {
            ItemCache::SaveDataToLocal(name, ToJson(result.Catalog));
            Log::Info(name + " is loaded");
            Answer(callback, &result.Catalog);
        },
        [callback](const ErrorReply& error) {
            Log::Error("Error getting Store Itens: " + error.message);
            Answer(callback, nullptr);
        });
}

void BackendController::LoadStore(const std::string& storeID, const std::string& catalogID,
                                  ReplyCallback<std::vector<StoreItem>> callback, bool showLoading) {
    const std::string name = ItemCache::GetStoreString(storeID);
    if (const auto cached = TryFromJson<std::vector<StoreItem>>(ItemCache::LoadLocalData(name))) {
        return Answer(callback, &*cached);
    }
    if (AppEventsController::OfflineMode()) return Log::Error("Fail to load local store: " + storeID);

    // Started only after a miss, so a store read from the local copy shows no loading screen and
    // leaves a running watchdog alone.
    const WatchedRequest request(showLoading, [callback] { Answer(callback, nullptr); });
    ServiceClient::Ask<protocol::StoreResult>(
        Route::Store, ToJson(protocol::StoreRequest{storeID, catalogID}),
        [request, name, callback](const protocol::StoreResult& result) {
            Log::Info(name + " is loaded");
            if (request.Settle()) Answer(callback, &result.Store);
            // Saved even when the reply came after the timeout, so that the next load of this
            // store can still be served locally.
            ItemCache::SaveDataToLocal(name, ToJson(result.Store));
        },
        [request, callback](const ErrorReply& error) {
            Log::Error("Error getting Store Itens: " + error.message);
            if (request.Settle()) Answer(callback, nullptr);
        });
}

void BackendController::LoadUserInventory(ReplyCallback<InventoryResult> callback, bool showLoading) {
    // The inventory is asked for anew on each call and is not kept in ItemCache. The body is an
    // empty object, so the request names the player by nothing but the session ticket.
    const WatchedRequest request(showLoading, [callback] { Answer(callback, nullptr); });
    ServiceClient::Ask<InventoryResult>(
        Route::Inventory, Json::Object(),
        [request, callback](const InventoryResult& result) {
            Log::Info("User Inventory Loaded");
            if (request.Settle()) Answer(callback, &result);
        },
        [request, callback](const ErrorReply& error) {
            Log::Error("Ocorreu um erro em LoadInventory: " + error.message);
            if (request.Settle()) Answer(callback, nullptr);
        });
}

void BackendController::PurchaseItem(const std::string& itemID, const std::string& catalog, const std::string& storeID,
                                     const std::string& virtualCurrency, int price,
                                     std::function<void(PurchaseOutcome)> callback, bool showLoading) {
    if (AppEventsController::OfflineMode()) return OfflinePurchase(itemID, virtualCurrency, price, callback);
    const auto answer = [storeID, callback](PurchaseOutcome outcome) {
        // The price came from the store's local copy, which the service no longer agrees with.
        if (outcome == PurchaseOutcome::StalePrice) ItemCache::Forget(ItemCache::GetStoreString(storeID));
        Answer(callback, outcome);
    };
    // The charge key is made once per call and is part of the body, so when ServiceClient renews
    // an expired session and repeats the request, the same key goes out again.
    const protocol::PurchaseRequest purchase{itemID, catalog, storeID, virtualCurrency, price, NewChargeKey()};
    SendPurchase(Route::Purchase, ToJson(purchase), answer, showLoading, "Item purchase save successfull",
                 "The service did not sell item " + itemID, [](const Json& reply) { ShowBalances(reply); });
}

void BackendController::ShowBalances(const Json& reply) {
    const std::optional<protocol::Balances> result = TryFromJson<protocol::Balances>(reply);
    if (!result) return Log::Error("A reply holds no balances: " + reply.Dump());
    ShowBalances(*result);
}

void BackendController::ShowBalances(const protocol::Balances& balances) {
    // A match's coins that the menu has still to fly in are held back from the shown balance until they land on it.
    PlayerStanding::Hold(balances.VirtualCurrency);
}

void BackendController::ShowProgress(const protocol::Standing& standing) {
    PlayerStanding::Hold(standing.Progress);
}

// The spend comes first and decides: on a refusal no item is added and no bundle is paid. For a
// pack priced at 50 gems that bundles 1000 coins, TrySpend is asked for the 50, the item id goes
// into the offline inventory and Earn adds the 1000. The callback runs before this returns.
void BackendController::OfflinePurchase(const std::string& itemID, const std::string& currency, int price,
                                        const std::function<void(PurchaseOutcome)>& callback) {
    // Offline the game keeps the balances itself, by the service's own rule.
    if (!OfflineLedger::TrySpend(currency, price)) return Answer(callback, PurchaseOutcome::TooLittleMoney);
    GameSettings::AddToOfflineInventory(itemID);
    // A pack of coins is a bundle of them, which the service pays on a sale: without them the gems bought nothing.
    for (const CatalogItem& item : NetworkManager::instance()->GetAllCatalog()) {
        // An entry with the right id but no bundle is passed over. The break pays out only the
        // first bundle found, even if the catalog lists the id twice.
        if (item.ItemId != itemID || !item.Bundle) continue;
        for (const auto& [held, amount] : item.Bundle->BundledVirtualCurrencies) OfflineLedger::Earn(held, amount);
        break;
    }
    PlayerSync::SaveCosmetics(nullptr, false);
    Answer(callback, PurchaseOutcome::Bought);
}

void BackendController::StartPurchase(const std::string& itemID, std::function<void(bool)> callback, bool showLoading) {
    // TooLittleMoney and StalePrice become false just like a failed request, so this callback
    // cannot tell them apart.
    const auto answer = [callback](PurchaseOutcome outcome) { Answer(callback, outcome == PurchaseOutcome::Bought); };
    SendPurchase(Route::Order, ToJson(protocol::OrderRequest{itemID}), answer, showLoading, "Purchase save successfull",
                 "Occurs an error");
}

void BackendController::AddOrRemoveVirtualCurrency(const std::string& virtualCurrency, int amount,
                                                   std::function<void(const protocol::CurrencyResult&)> onResult,
                                                   ErrorCallback onError) {
    // The sign picks the route and the amount goes out without it: -30 becomes SubtractCurrency
    // with 30, and 0 becomes AddCurrency with 0. There is no loading screen or watchdog, and the
    // new balance goes to onResult and the log, not to ShowBalances.
    ServiceClient::Ask<protocol::CurrencyResult>(
        amount >= 0 ? Route::AddCurrency : Route::SubtractCurrency,
        ToJson(protocol::CurrencyRequest{virtualCurrency, std::abs(amount), NewChargeKey()}),
        [onResult](const protocol::CurrencyResult& result) {
            Answer(onResult, result);
            Log::Info(Format("The balance of {} is now {}", result.VirtualCurrency, result.Balance));
        },
        [onError](const ErrorReply& error) {
            Answer(onError, error);
            Log::Error("The balance was not changed: " + error.message);
        });
}

} // namespace QovGameLogic
