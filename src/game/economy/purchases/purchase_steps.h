#pragma once

#include "game/prelude.h"

#include "game/backend/backend_controller.h"

namespace QovGameLogic {

// The steps that every kind of offer shares. Their callbacks may outlive the screen that asked.

/// Runs a server function under the input lock, and always answers: with null after an error or a time-out.
template <class Argument, class Reply>
void RequestGrant(const protocol::FunctionRecord<Argument, Reply>& function,
                  const std::type_identity_t<Argument>& argument, std::function<void(const Json&)> onReply) {
    BackendController::Call(function, onReply, argument, true, [onReply](const auto&) { onReply(Json()); });
}
template <class Reply>
void RequestGrant(const protocol::FunctionRecord<protocol::NoArgument, Reply>& function,
                  std::function<void(const Json&)> onReply) {
    BackendController::Call(function, onReply, true, [onReply](const auto&) { onReply(Json()); });
}

struct CurrencyPurchase {
    std::string itemId, catalog, store;
    /// "SC" or "HC".
    std::string currency;
    int price = 0;
};
/// Buys, and calls back once the shown balances are the service's, or else tells the player why not.
void BuyWithCurrency(const CurrencyPurchase& purchase, Action onBought);

/// Exactly one of the two runs. `onFailed` comes behind an alert.
void WatchVideo(Action onWatched, Action onFailed = {});

/// Sets a preference that the daily reset deletes.
void MarkForToday(const std::string& key);

} // namespace QovGameLogic
