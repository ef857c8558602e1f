#pragma once

#include "game/prelude.h"

#include "protocol/inventory.h"
#include "protocol/server_functions.h"

namespace QovGameLogic {

enum class EnergyRequestStatus { Error, Success };

/// Mirrors the energy that the service holds and recharges, and asks it to spend and to refill.
class EnergyManager : public Component {
public:
    using StatusCallback = std::function<void(EnergyRequestStatus)>;

    static constexpr const char* ENERGY_CURRENCY = protocol::Currency::Energy;

    /// Never null: made on first use.
    static EnergyManager* instance();

    void Initialize(const protocol::InventoryResult& inventory);
    [[nodiscard]] bool IsDisabled() const { return m_disableEnergy; }

    /// Calls back only when the mirror has been brought up to date.
    void RefreshEnergy(Action isRefreshedCallback, bool showLoading);
    /// Both always call back. A refusal is explained to the player here; a service that gives no answer is an `Error`.
    void ConsumeEnergy(StatusCallback callback);
    void RefillEnergy(StatusCallback callback);
    /// Whether the mirror holds any energy. If not, an alert says so.
    bool ValidateEnergy() const;

    Event<> OnRefillCompleted;
    int Energy = 0;
    std::optional<protocol::CurrencyRecharge> RechargeEnergy;
    /// In gems.
    int EnergyRefillPrice = 0;
    bool m_disableEnergy = false;

private:
    void Request(const protocol::FunctionRecord<protocol::ChargeArgument, protocol::EnergyReply>& function,
                 StatusCallback callback, Action onDone, Action onRefused);
    void UpdatePlayerProfile();
    Routine ShowModalOnceSettled();
};

} // namespace QovGameLogic
