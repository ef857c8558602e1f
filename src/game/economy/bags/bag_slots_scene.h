#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Puts three empty slots into the main menu's `row`, and their modal into its scene. `LootboxController::Settings`
/// brings them to life.
void BuildBagSlots(Scene& scene, Node& row);

} // namespace QovGameLogic
