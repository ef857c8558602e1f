#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic::Tournament {

/// Draws a tile laid out at a phone's width as a whole, larger, on a wider screen, as a picture would be, and makes its
/// slot as tall as the tile is drawn. A tile that was only made wider would leave a gap in the middle, between what
/// stands on its left and what stands on its right.
class ScaledToWidth : public Layout {
public:
    /// Puts the tile in the slot at the size that it is laid out at.
    void Hold(Node& tile, Vec2 laidOut);
    void Arrange() override;

private:
    Ref<Node> m_tile;
    Vec2 m_laidOut{0};
};

} // namespace QovGameLogic::Tournament
