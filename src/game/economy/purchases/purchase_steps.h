#pragma once

#include "game/prelude.h"

#include "game/backend/backend_controller.h"
#include "game/backend/client/reply_handling.h"

namespace QovGameLogic {

// The steps that every kind of offer shares. Their callbacks may outlive the screen that asked.

/// What a callback of RequestGrant hears after an error: null.
template <class Reply>
void AnswerNothing(const BackendController::CallbackFor<Reply>& onReply) {
    if constexpr (std::is_same_v<Reply, Json>) {
        Answer(onReply, Json());
    } else {
        Answer(onReply, nullptr);
    }
}

/// Runs a server function under the input lock, and always answers: with null after an error or a time-out.
template <class Argument, class Reply>
void RequestGrant(const protocol::FunctionRecord<Argument, Reply>& function,
                  const std::type_identity_t<Argument>& argument, BackendController::CallbackFor<Reply> onReply) {
    BackendController::Call(function, onReply, argument, true,
                            [onReply](const auto&) { AnswerNothing<Reply>(onReply); });
}
template <class Reply>
void RequestGrant(const protocol::FunctionRecord<protocol::NoArgument, Reply>& function,
                  BackendController::CallbackFor<Reply> onReply) {
    BackendController::Call(function, onReply, true, [onReply](const auto&) { AnswerNothing<Reply>(onReply); });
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

/// The coins or gems of one of the service's standing offers, as content/service/standing_offers.json names it: a
/// grant that asks for any other amount is refused. 0, and a fault logged, for an offer that is not packaged.
[[nodiscard]] int OfferedAmount(std::string_view offer);
/// The coins ("SC") or gems ("HC") in a pack of content/service/packs.json.
[[nodiscard]] int PackedAmount(std::string_view itemId, std::string_view currency);

/// Sets a preference that the daily reset deletes.
void MarkForToday(const std::string& key);

} // namespace QovGameLogic
