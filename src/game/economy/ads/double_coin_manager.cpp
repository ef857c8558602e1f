#include "game/economy/ads/double_coin_manager.h"

#include "game/backend/backend_controller.h"
#include "game/economy/ads/advertising_controller.h"

namespace QovGameLogic {
namespace {

constexpr int BagCoins = 0, MatchCoins = 1;

} // namespace

void DoubleCoinManager::GiveDoubleCoinsImmediatly(const std::string& trainingMode, const std::string& type,
                                                  Granted callback) {
    const Json bag = Json::Object({{"trainingMode", trainingMode}, {"trainingType", type}});
    DoubleXImmediately(Json::Object({{"Type", BagCoins}, {"LootBox", bag}}), std::move(callback));
}

void DoubleCoinManager::GiveDoubleCoinsQuickChallenge(Granted callback) {
    DoubleXImmediately(Json::Object({{"Type", MatchCoins}}), std::move(callback));
}

void DoubleCoinManager::GivePlayerDoubleCoinPerTime(std::function<void(bool)> callback) {
    BackendController::CallFunction("GivePlayerDoubleXPerTime", [callback](const Json& reply) {
        if (callback) callback(reply.Text() == "ok");
    });
}

void DoubleCoinManager::DoubleXImmediately(const Json& args, Granted callback) {
    const auto onReply = [callback](const Json& reply) {
        // A time-out has shown its own alert.
        if (reply.IsNull()) return;
        const int coins = ParseInt(reply.Text()).value_or(0);
        coins > 0 ? callback(coins) : AdvertisingController::ShowErrorMessage();
    };
    BackendController::CallFunction("GivePlayerDoubleXImmediately", onReply, args);
}

} // namespace QovGameLogic
