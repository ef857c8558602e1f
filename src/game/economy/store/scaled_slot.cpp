#include "game/economy/store/scaled_slot.h"

#include <algorithm>

namespace QovGameLogic {

void ScaledSlot::Hold(Node& part, float laidOutWidth) {
    m_part = part;
    m_laidOutWidth = laidOutWidth;
    // It grows about its top, which stays at the slot's.
    part.SetPlacement(Place::Top(0, laidOutWidth, part.Size().y).Pivot(0.5f, 1));
    node().GetOrAdd<LayoutItem>();
    Arrange();
}

bool ScaledSlot::IsShown() const {
    const Node* const part = m_part.Get();
    if (!part || !part->IsActive() || part->IsDoomed()) return false;
    const std::vector<Node*>& children = part->Children();
    return std::any_of(children.begin(), children.end(),
                       [](const Node* child) { return child->IsActive() && !child->IsDoomed(); });
}

void ScaledSlot::Arrange() {
    Node* const part = m_part.Get();
    const bool shown = IsShown();
    if (LayoutItem* const item = node().Get<LayoutItem>()) item->ignored = !shown;
    if (!shown || m_laidOutWidth <= 0) return;
    // Its own layout first, so that the slot takes the height of this frame's rows.
    ArrangeOwn(*part);
    const float scale = node().Size().x / m_laidOutWidth;
    if (part->LocalScale().x != scale) part->SetLocalScale(scale);
    const float height = part->Size().y * scale;
    if (node().Size().y != height) node().SetSize({node().Size().x, height});
}

} // namespace QovGameLogic
