#pragma once

#include "game/prelude.h"

#include "protocol/inventory.h"

namespace QovGameLogic {

/// Fills the three card lists (deck, owned, not owned) from the trick files, the catalog "Tricks", the inventory and
/// the deck order. The profile must be loaded.
void BuildCardLists();

/// Brings the owned cards to the levels and copies that the inventory holds, and owns those that it holds anew. The
/// cards stay the same objects, as screens hold them.
void ReadCardLevels(const std::vector<protocol::ItemInstance>& inventory);

} // namespace QovGameLogic
