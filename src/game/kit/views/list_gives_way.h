#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Lowers a list's top below a strip that stands over it, as the coach's does while a lesson points into the list, and
/// puts the list back once the strip has gone: the list's titles rest clear of the strip, and what scrolls up towards
/// it is cut off at the list's edge rather than read through it. What stands over a list's lower part, as the coach who
/// leans out over the whole screen does, leaves the list whole, and gives it room to scroll on past its end, so that
/// its last part can still come up above them.
class ListGivesWay : public Component {
public:
    void LateUpdate() override { Apply(); }
    /// At once, for a list that is about to be scrolled to a node.
    void Apply();

private:
    /// How far the strips want the list's top moved down, and how much room they want past its end, in the list's own
    /// points.
    struct Room {
        float top = 0, end = 0;
    };

    [[nodiscard]] Room Wanted() const;
    void Give(Room room);

    Room m_room;
    /// Since when less room has been wanted than the list gives.
    std::optional<double> m_lessWantedSince;
};

} // namespace QovGameLogic::kit
