#include "game/competitions/widgets/hangs_over_foot.h"

namespace QovGameLogic {

void HangsOverFoot::Arrange() {
    const Node* parent = node().Parent();
    if (!over || !parent || !over->IsActiveInHierarchy()) return;
    const Bounds2 foot = over->WorldBounds();
    const float above = parent->ToLocal(Vec3{foot.min.x, foot.min.y, 0}).y - parent->LocalBounds().min.y;
    // The node hangs on its parent's foot, and its pivot may lie anywhere on it.
    Placement place = node().GetPlacement();
    const float pivot = above + (place.pivot.y - 0.5f) * place.size.y;
    if (std::abs(place.position.y - pivot) < 0.01f) return;
    place.position.y = pivot;
    node().SetPlacement(place);
}

} // namespace QovGameLogic
