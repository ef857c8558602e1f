#include "game/economy/bags/lootbox_controller.h"

namespace QovGameLogic {

// PENDING: the slots.
void LootboxController::LoadLootboxes(bool) {}

} // namespace QovGameLogic
