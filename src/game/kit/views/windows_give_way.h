#pragma once

#include "game/prelude.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic::kit {

/// Marks a strip that stays up over windows, as the coach's does while a lesson points into one: a window moves down,
/// as far as the screen lets it, so that the strip does not hide its title.
class WindowsGiveWay : public Component {};

/// Brings a node of the list into view. Where such a strip stands over the list's top, the node comes below it, and
/// so does the top of the part of the list before the node's own, when there is room for both: no title is left half
/// under the strip.
void ScrollClearOfStrips(ScrollView& list, const Node& target);

} // namespace QovGameLogic::kit
