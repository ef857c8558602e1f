#pragma once

#include "protocol/inventory.h"
#include "service/frame/player.h"

namespace nd::service {

/// The player's items and balances as the game is shown them.
[[nodiscard]] protocol::InventoryResult ViewInventory(const Player& player);

/// The player's stack with this instance id or this item id: an item won since the game started has only the latter.
[[nodiscard]] std::optional<StoredItem> FindStack(const Player& player, std::string_view instanceOrItemId);

} // namespace nd::service
