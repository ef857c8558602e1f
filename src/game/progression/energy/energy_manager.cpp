#include "game/progression/energy/energy_manager.h"

namespace QovGameLogic {

EnergyManager* EnergyManager::instance() {
    return &FindOrCreate<EnergyManager>("EnergyManager");
}

void EnergyManager::Initialize(const protocol::InventoryResult& inventory) {
    const char* const code = protocol::Currency::Energy;
    if (inventory.VirtualCurrency.contains(code)) Energy = inventory.VirtualCurrency.at(code);
    if (inventory.VirtualCurrencyRechargeTimes.contains(code))
        RechargeEnergy = inventory.VirtualCurrencyRechargeTimes.at(code);
}

} // namespace QovGameLogic
