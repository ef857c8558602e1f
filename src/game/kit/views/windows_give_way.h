#pragma once

#include "game/prelude.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic::kit {

/// Marks a strip that stays up over windows, as the coach's does while a lesson points into one: a window moves down,
/// as far as the screen lets it, so that the strip does not hide its title.
class WindowsGiveWay : public Component {};

/// The part of the list that no such strip covers: below those over its top, with a gap, and above those over its
/// lower part, as the coach who leans out over a list stands. In the world's points.
[[nodiscard]] Bounds2 InSightBetweenStrips(const Node& list);

/// Brings a node of the list into view. The node comes below such a strip where one stands over the list's top, and
/// so does the top of the part of the list before the node's own, when there is room for both: no title is left half
/// under the strip, nor half cut off at the top of a list that has made room below one. The node stands above a strip
/// over the list's lower part.
void ScrollClearOfStrips(ScrollView& list, const Node& target);

} // namespace QovGameLogic::kit
