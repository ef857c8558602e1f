#pragma once

#include "game/prelude.h"

/// Lists that come to rest with a row half in sight.
namespace QovGameLogic::driving::ListFaults {

/// Notes where each list's view and content stand at the end of a frame: a list rests once they stood still over the
/// last one.
void RecordFrame();

/// One line for each list that the player can scroll, on show and at rest (neither dragged, coasting nor settling, and
/// nothing of it entering), whose first or last row, card or tile in sight is cut by the list's edge, or by a bar that
/// is drawn over that edge, as the menu's bar stands over a page that runs on under it. The cut row reads as a fault
/// of the picture; the rows must end whole, or out of sight, with the list's thin bar of more to say that it goes on.
/// What is measured is each piece's rectangle, so a shadow that falls past the edge cuts nothing, and the plates of
/// words that hang out of it, as a ribbon over a tile, which either edge cuts as it would the row's words. One line too
/// for a list on show whose bar of more stands nearer a row than the kit keeps it: it then reads as an edge of the
/// row's.
[[nodiscard]] std::vector<std::string> Find();

} // namespace QovGameLogic::driving::ListFaults
