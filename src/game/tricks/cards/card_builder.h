#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Fills the three card lists (deck, owned, not owned) from the trick files, the catalog "Tricks", the inventory and
/// the deck order. The profile must be loaded.
void BuildCardLists();

} // namespace QovGameLogic
