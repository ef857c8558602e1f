#include "game/competitions/widgets/fits_its_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/stack_layout.h"
#include "game/kit/taller_room.h"

namespace QovGameLogic {

namespace {

/// How far below the content's top each of its shown children starts and ends, in order, each gap above it narrowed
/// by what it has been widened by.
std::vector<std::pair<float, float>> Spans(const Node& content, float widened) {
    std::vector<std::pair<float, float>> spans;
    const float top = content.WorldBounds().max.y;
    for (const Node* child : content.Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const Bounds2 bounds = child->WorldBounds();
        const float added = widened * static_cast<float>(spans.size());
        spans.emplace_back(top - bounds.max.y - added, top - bounds.min.y - added);
    }
    return spans;
}

} // namespace

FitsItsRows::WholeRows FitsItsRows::WholeRowsIn(float room, float kept, float widened) const {
    const std::vector<std::pair<float, float>> spans = Spans(*content, widened);
    if (spans.empty()) return {room, 0};
    // The list's lead above its first row stands below its last shown row too.
    const float lead = std::max(spans.front().first, 0.0f);
    WholeRows whole;
    for (const auto& [top, end] : spans) {
        if (end + lead + 2 * edge + kept > room) break;
        whole = {end + lead + 2 * edge + kept, whole.count + 1};
    }
    return whole.count > 0 ? whole : WholeRows{room, 0};
}

float FitsItsRows::Widened() {
    StackLayout* const stack = content->Get<StackLayout>();
    if (!stack || widestGap <= 0) return 0;
    if (!m_spacing) m_spacing = stack->style.spacing;
    return stack->style.spacing - *m_spacing;
}

float FitsItsRows::Widen(const WholeRows& shown, float room) {
    StackLayout* const stack = content->Get<StackLayout>();
    if (!stack || !m_spacing) return 0;
    const float gaps = static_cast<float>(std::max(shown.count - 1, 0));
    // What the rows leave out of the room is shared alike between the gaps, the room's top and its foot. Unless they
    // widen on every shape, the drawn shape keeps the gaps that the look gives it, and a taller one shares no more than
    // twice what it adds to the drawn height, so that a screen a little taller moves the rows a little.
    const float added = kit::AddedHeight();
    const float spare = widensOnEveryShape ? room - shown.height : std::min(room - shown.height, 2 * added);
    const float wider = gaps > 0 ? std::clamp(spare / (gaps + 2), 0.0f, widestGap) : 0;
    // Less than half a point is not worth a shake of the list.
    if (std::abs(stack->style.spacing - (*m_spacing + wider)) >= 0.5f) stack->style.spacing = *m_spacing + wider;
    m_lead = wider;
    return wider * gaps;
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
    // As the rows were laid out, before any gap was widened.
    const float widened = Widened();
    const float gaps = static_cast<float>(std::max<std::size_t>(Spans(*content, 0).size(), 1) - 1);
    const float needed = content->Size().y - widened * gaps + 2 * edge + kept;
    float height = std::clamp(needed, std::min(smallest, room), room);
    WholeRows shown;
    if (wholeRows && needed > room) {
        shown = WholeRowsIn(room, kept, widened);
        height = shown.height;
    }
    height += Widen(shown, room);
    const Placement place = Place::TopBand(centred ? (room - height) / 2 : m_lead, height, 0);
    if (panel->GetPlacement() != place) panel->SetPlacement(place);
}

} // namespace QovGameLogic
