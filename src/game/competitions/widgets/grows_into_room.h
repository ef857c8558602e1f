#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Stands a block laid out for a phone's screen in the middle of its room, drawn larger as a whole where the room is
/// taller or wider, up to a limit, so that a screen with little to show leaves no empty band below it.
class GrowsIntoRoom : public Layout {
public:
    /// Puts the block in the middle of the room at the size that it is laid out at, which it never falls below.
    void Hold(Node& block, Vec2 laidOut, float largest);
    void Arrange() override;

private:
    Ref<Node> m_block;
    Vec2 m_laidOut{0};
    float m_largest = 1;
};

} // namespace QovGameLogic
