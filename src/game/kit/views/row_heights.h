#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace QovGameLogic::kit {

/// For the layouts that let the rows of a short list grow into a tall screen's room.
namespace RowHeights {

/// The shown rows of that name at any depth below the list, but none inside another.
[[nodiscard]] std::vector<Node*> Named(Node& list, const std::string& name);
/// How much taller than that height the rows stand, together.
[[nodiscard]] float GrownPast(const std::vector<Node*>& rows, float height);
/// Gives every row that height and brings its layouts up to date. Returns whether any changed.
bool Give(const std::vector<Node*>& rows, float height);

} // namespace RowHeights

} // namespace QovGameLogic::kit
