/*
 * Keeps a local copy of the energy balance and its recharge record, and sends the spend and the
 * refill to the service. Initialize writes the copy from an inventory, and RefreshEnergy loads one
 * and passes it through there. Both charges go through Request, which stores the new balance
 * first, then runs the follow-up step and last the caller's callback, so the later two read the
 * new value.
 */
#include "game/progression/energy/energy_manager.h"

#include "game/app/transition/loading_manager.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/data/game_settings.h"
#include "game/progression/energy/energy_modal_behaviour.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {

EnergyManager* EnergyManager::instance() {
    return &FindOrCreate<EnergyManager>("EnergyManager");
}

void EnergyManager::Initialize(const protocol::InventoryResult& inventory) {
    // A currency that is missing from the inventory leaves the old value standing, so a partial
    // reply does not reset the balance to zero.
    if (inventory.VirtualCurrency.contains(ENERGY_CURRENCY)) Energy = inventory.VirtualCurrency.at(ENERGY_CURRENCY);
    if (inventory.VirtualCurrencyRechargeTimes.contains(ENERGY_CURRENCY))
        RechargeEnergy = inventory.VirtualCurrencyRechargeTimes.at(ENERGY_CURRENCY);
}

void EnergyManager::RefreshEnergy(Action isRefreshedCallback, bool showLoading) {
    if (m_disableEnergy) return;
    const auto apply = [this, isRefreshedCallback](const protocol::InventoryResult* inventory) {
        // Without an inventory the copy stays as it was and the callback stays silent, just as
        // when energy is disabled. A caller must not count on it to end a waiting state.
        if (!inventory) return;
        Initialize(*inventory);
        if (isRefreshedCallback) isRefreshedCallback();
    };
    NetworkManager::instance()->LoadInventory(Guard(this, apply), showLoading);
}

void EnergyManager::ConsumeEnergy(StatusCallback callback) {
    // With energy disabled no request is sent and the balance stays untouched: the callback gets
    // Success before this method returns.
    if (!m_disableEnergy)
        return Request(protocol::functions::ConsumeEnergy, std::move(callback), {},
                       [this] { StartRoutine(ShowModalOnceSettled()); });
    if (callback) callback(EnergyRequestStatus::Success);
}

void EnergyManager::RefillEnergy(StatusCallback callback) {
    // Request has already stored the new balance when this runs, so listeners of OnRefillCompleted
    // can read Energy directly.
    const auto refilled = [this] {
        UpdatePlayerProfile();
        OnRefillCompleted();
    };
    Request(protocol::functions::RefilEnergy, std::move(callback), refilled, [] {
        AlertBox::Alert(Localized("NoGemsForItemAlertTitle"), Localized("NoGemsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Gems);
    });
}

bool EnergyManager::ValidateEnergy() const {
    if (Energy <= 0) {
        AlertBox::Alert(Localized("NoEnergyTitle"), Localized("NoEnergyText"), AlertBox::ALERT_OK, {}, {}, {}, false,
                        AlertPicture::Energy);
    }
    return Energy > 0;
}

// Sorts the answer into three outcomes. Status 1 with a balance of 4 sets Energy to 4, runs onDone
// and reports Success. Another status runs onRefused and reports Error. No reply reports Error
// alone. onDone and callback may be empty, but onRefused is called untested and has to be set.
void EnergyManager::Request(const protocol::FunctionRecord<protocol::ChargeArgument, protocol::EnergyReply>& function,
                            StatusCallback callback, Action onDone, Action onRefused) {
    const auto settle = [this, callback, onDone, onRefused](const protocol::EnergyReply* reply) {
        const bool done = reply && reply->Status == 1;
        if (done) Energy = reply->Result.Balance;
        if (done && onDone) onDone();
        if (reply && !done) onRefused();
        if (callback) callback(done ? EnergyRequestStatus::Success : EnergyRequestStatus::Error);
    };
    // Each call carries a new charge key. The error handler feeds a null reply into the same
    // settle step, so a failed call reaches the caller too.
    BackendController::Call(function, Guard(this, settle), {.chargeKey = BackendController::NewChargeKey()}, true,
                            Guard(this, [settle](const protocol::ErrorReply&) { settle(nullptr); }));
}

/// The refill's reply has shown the gems that it left.
void EnergyManager::UpdatePlayerProfile() {
    ProfileView::Refresh();
}

/// A change of screen that is under way would take the modal with it.
Routine EnergyManager::ShowModalOnceSettled() {
    while (LoadingManager::instance()->LoadingState == LoadingManager::LoadingStates::Showing) co_await NextFrame();
    EnergyModalBehaviour::Show();
}

} // namespace QovGameLogic
