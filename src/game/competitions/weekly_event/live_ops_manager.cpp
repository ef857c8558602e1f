/*
 * Asks the backend for the active bonus and turns the outcome into a callback: a null reply and a
 * failed call both report Error without a bonus.
 */
#include "game/competitions/weekly_event/live_ops_manager.h"

#include "game/backend/backend_controller.h"

namespace QovGameLogic {

void LiveOpsManager::VerifyLiveOps(std::function<void(LiveOpsStatus, const std::optional<LiveOpsBonus>&)> callback) {
    const auto onReply = [callback](const LiveOpsBonus* bonus) {
        if (!bonus) return callback(LiveOpsStatus::Error, std::nullopt);
        // Kept before the callback runs, which can therefore read it already; an error leaves the
        // earlier value.
        LiveOpsRunnings = static_cast<LiveOps>(bonus->Id);
        callback(LiveOpsStatus::Success, *bonus);
    };
    BackendController::Call(protocol::functions::GetCurrentActiveBonus, onReply, true,
                            [callback](const ErrorReply&) { callback(LiveOpsStatus::Error, std::nullopt); });
}

} // namespace QovGameLogic
