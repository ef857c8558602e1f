#pragma once

#include "game/prelude.h"

namespace QovGameLogic::StringExtensions {

/// The text of the key in the player's language.
std::string Localize(std::string_view key);

} // namespace QovGameLogic::StringExtensions
