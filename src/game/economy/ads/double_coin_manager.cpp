/*
 * Turns a request for doubled coins into a call to the service and passes the granted amount to
 * the caller. Both immediate variants share one private method and differ only in the argument
 * they send; the timed variant reports just success or failure.
 */
#include "game/economy/ads/double_coin_manager.h"

#include "game/backend/backend_controller.h"
#include "game/economy/ads/advertising_controller.h"

namespace QovGameLogic {
namespace {

constexpr int BagCoins = 0, MatchCoins = 1;

} // namespace

void DoubleCoinManager::GiveDoubleCoinsImmediatly(const std::string& trainingMode, const std::string& type,
                                                  Granted callback) {
    DoubleXImmediately({.Type = BagCoins, .LootBox = {.trainingMode = trainingMode, .trainingType = type}},
                       std::move(callback));
}

void DoubleCoinManager::GiveDoubleCoinsQuickChallenge(Granted callback) {
    DoubleXImmediately({.Type = MatchCoins}, std::move(callback));
}

void DoubleCoinManager::GivePlayerDoubleCoinPerTime(std::function<void(bool)> callback) {
    BackendController::Call(protocol::functions::GivePlayerDoubleXPerTime, [callback](const std::string* reply) {
        // A missing reply and any text other than "ok" both report false.
        if (callback) callback(reply && *reply == "ok");
    });
}

// Needs a callback that is set, since it is called untested; it runs only for a grant above 0.
void DoubleCoinManager::DoubleXImmediately(const protocol::DoublingArgument& argument, Granted callback) {
    const auto onReply = [callback](const protocol::DoublingReply* reply) {
        // A time-out has shown its own alert.
        if (!reply) return;
        reply->coins > 0 ? callback(reply->coins) : AdvertisingController::ShowErrorMessage();
    };
    // An error reply gets the same alert as a grant of 0 coins.
    BackendController::Call(protocol::functions::GivePlayerDoubleXImmediately, onReply, argument, true,
                            [](const ErrorReply&) { AdvertisingController::ShowErrorMessage(); });
}

} // namespace QovGameLogic
