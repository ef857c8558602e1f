#pragma once

#include "game/prelude.h"

#include <string>

namespace QovGameLogic {

/// "McNeil" gives "Mc Neil".
[[nodiscard]] std::string AddSpacesBeforeCapital(std::string_view name);

/// Sweeps a summoned star's name across the screen.
void ShowActorNameLabel(Node& parent, const std::string& name);

} // namespace QovGameLogic
