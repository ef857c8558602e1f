#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A cup's name in the player's language. The texts hold it under "Cup_" and the cup's id, with "{0}" for the word
/// "cup" wherever the language puts it; a cup that they do not know keeps the service's name, filled the same way.
[[nodiscard]] std::string CupName(std::string_view id, std::string_view serviceName);

} // namespace QovGameLogic
