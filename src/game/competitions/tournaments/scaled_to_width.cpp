/*
 * Scales a tile by its slot's width and sets the slot's height to match.
 */
#include "game/competitions/tournaments/scaled_to_width.h"

namespace QovGameLogic::Tournament {

void ScaledToWidth::Hold(Node& tile, Vec2 laidOut) {
    m_tile = tile;
    m_laidOut = laidOut;
    tile.SetPlacement(Place::Centre(laidOut.x, laidOut.y));
    Arrange();
}

// A tile laid out at 1000 by 300 in a slot 1500 wide is scaled by 1.5, and the slot becomes 450
// tall.
void ScaledToWidth::Arrange() {
    if (!m_tile || m_laidOut.x <= 0) return;
    const Vec2 slot = node().Size();
    const float scale = slot.x / m_laidOut.x;
    if (m_tile->LocalScale().x != scale) m_tile->SetLocalScale(scale);
    const float height = m_laidOut.y * scale;
    if (slot.y != height) node().SetSize({slot.x, height});
}

} // namespace QovGameLogic::Tournament
