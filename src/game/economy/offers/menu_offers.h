#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class AppMainMenu;

/// Adds the daily chest, the featured offer and the prize banner to a column of the main menu. Each is hidden until it
/// has something to offer.
void BuildMenuOffers(Node& column, AppMainMenu& menu);

} // namespace QovGameLogic
