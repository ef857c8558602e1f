#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Lowers a list's top below a strip that stands over it, as the coach's does while a lesson points into the list,
/// and puts it back once the strip has gone: the list's first title rests below the strip, and what scrolls up is
/// cut off at the list's edge rather than read through the strip.
class ListGivesWay : public Component {
public:
    void LateUpdate() override { Apply(); }
    /// At once, for a list that is about to be scrolled to a node.
    void Apply();

private:
    /// How far the strips want the top lowered, in the list's own points.
    [[nodiscard]] float Wanted() const;
    void Lower(float inset);

    float m_inset = 0;
};

} // namespace QovGameLogic::kit
