#include "game/competitions/widgets/grows_into_room.h"

namespace QovGameLogic {
namespace {

// Of the room's height, what the block leaves free above and below it, so that it stands apart from the header.
constexpr float HeightTaken = 0.88f;

} // namespace

void GrowsIntoRoom::Hold(Node& block, Vec2 laidOut, float largest) {
    m_block = block;
    m_laidOut = laidOut;
    m_largest = largest;
    block.SetPlacement(Place::Centre(laidOut.x, laidOut.y));
    Arrange();
}

void GrowsIntoRoom::Arrange() {
    if (!m_block || m_laidOut.x <= 0 || m_laidOut.y <= 0) return;
    const Vec2 room = node().Size();
    const float fits = std::min(room.x / m_laidOut.x, room.y * HeightTaken / m_laidOut.y);
    const float scale = std::clamp(fits, 1.0f, m_largest);
    if (m_block->LocalScale().x != scale) m_block->SetLocalScale(scale);
}

} // namespace QovGameLogic
