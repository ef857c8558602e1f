#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The main menu's ways into the live tournaments, the ticket tournaments and the inbox. The offline edition has none.
void BuildCompetitionButtons(Node& column);

} // namespace QovGameLogic
