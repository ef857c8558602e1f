#include "game/competitions/widgets/fits_its_rows.h"

#include <utility>
#include <vector>

namespace QovGameLogic {

namespace {

/// How far below the content's top each of its shown children starts and ends, in order.
std::vector<std::pair<float, float>> Spans(const Node& content) {
    std::vector<std::pair<float, float>> spans;
    const float top = content.WorldBounds().max.y;
    for (const Node* child : content.Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const Bounds2 bounds = child->WorldBounds();
        spans.emplace_back(top - bounds.max.y, top - bounds.min.y);
    }
    return spans;
}

} // namespace

float FitsItsRows::WholeRowsIn(float room, float kept) const {
    const std::vector<std::pair<float, float>> spans = Spans(*content);
    if (spans.empty()) return room;
    // The list's lead above its first row stands below its last shown row too.
    const float lead = std::max(spans.front().first, 0.0f);
    float height = 0;
    for (const auto& [top, end] : spans) {
        if (end + lead + 2 * edge + kept <= room) height = end + lead + 2 * edge + kept;
    }
    return height > 0 ? height : room;
}

float FitsItsRows::KeptFoot() {
    const float kept = !hanging || hanging->IsActiveInHierarchy() ? foot : 0;
    if (view) {
        const Placement place = Place::Fill(edge, edge, edge, edge + kept);
        if (view->GetPlacement() != place) view->SetPlacement(place);
    }
    return kept;
}

void FitsItsRows::Arrange() {
    if (!panel || !content) return;
    const float kept = KeptFoot();
    const float room = node().Size().y + (kept < foot ? freedBelow : 0);
    const float needed = content->Size().y + 2 * edge + kept;
    float height = std::clamp(needed, std::min(smallest, room), room);
    if (wholeRows && needed > room) height = WholeRowsIn(room, kept);
    const Placement place = Place::TopBand(centred ? (room - height) / 2 : 0, height, 0);
    if (panel->GetPlacement() != place) panel->SetPlacement(place);
}

} // namespace QovGameLogic
