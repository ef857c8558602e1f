#include "game/tutorial/views/pointing_hand.h"

namespace QovGameLogic {
namespace {

/// The finger and the palm of the pointing-up hand's picture, in shares of its box from the bottom left.
constexpr Bounds2 Finger{{0.36f, 0.45f}, {0.48f, 0.94f}};
constexpr Bounds2 Palm{{0.12f, 0.06f}, {0.88f, 0.74f}};

Bounds2 PartOf(const Bounds2& box, const Bounds2& share, bool upsideDown) {
    const Bounds2 turned = upsideDown ? Bounds2{Vec2{1} - share.max, Vec2{1} - share.min} : share;
    return {box.min + box.Size() * turned.min, box.min + box.Size() * turned.max};
}

} // namespace

std::array<Bounds2, 2> PointingHand::Ink(const Bounds2& box, bool upsideDown) {
    return {PartOf(box, Finger, upsideDown), PartOf(box, Palm, upsideDown)};
}

std::array<Bounds2, 2> PointingHand::Ink() const {
    return Ink(node().WorldBounds(), node().Up().y < 0);
}

} // namespace QovGameLogic
