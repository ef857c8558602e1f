#pragma once
#include "game/prelude.h"

#include <limits>

namespace QovGameLogic {

/// A place that cards are dragged from and dropped on. Its node's rectangle is the drop area.
class ReorderableList : public Component {
public:
    [[nodiscard]] bool Accepts(Vec2 point) const {
        return isDropable && content->Children().size() < capacity && node().WorldBounds().Contains(point);
    }

    /// The parent of its cards.
    Ref<Node> content;
    bool isDropable = true;
    std::size_t capacity = std::numeric_limits<std::size_t>::max();

    Event<> onGrabbed, onAdded;
};

/// Marks a card that a long press lifts out of its list.
class ReorderableListElement : public Component {};

} // namespace QovGameLogic
