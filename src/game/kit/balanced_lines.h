#pragma once

#include <utility>

#include "engine/paint/text_style.h"
#include "game/prelude.h"

namespace QovGameLogic::kit {

/// A name broken at the space that leaves the longer of its two lines the shortest in that style; both empty for a
/// name with no space between two words.
std::pair<std::string, std::string> BalancedLines(std::string_view name, const TextStyle& style);

} // namespace QovGameLogic::kit
