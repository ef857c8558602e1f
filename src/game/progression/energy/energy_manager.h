#pragma once

#include "game/prelude.h"

#include "protocol/inventory.h"

namespace QovGameLogic {

enum class EnergyRequestStatus { Error, Success };

// PENDING: energy. This is only what start-up hands to it.
class EnergyManager : public Component {
public:
    static EnergyManager* instance();

    void Initialize(const protocol::InventoryResult& inventory);
    void ConsumeEnergy(std::function<void(EnergyRequestStatus)> callback) {
        if (callback) callback(EnergyRequestStatus::Success);
    }

    int Energy = 0;
    std::optional<protocol::CurrencyRecharge> RechargeEnergy;
    int EnergyRefillPrice = 0;
    bool m_disableEnergy = false;
};

} // namespace QovGameLogic
