#include "game/kit/views/ends_on_whole_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "game/kit/views/passes_drags_on.h"
#include "game/kit/views/rests_whole.h"

namespace QovGameLogic::kit {
namespace {

/// Under the last whole row, for its border's shadow, which the view's edge would cut.
constexpr float Shadows = 12;
/// Under the whole rows, a band no taller than this stays as it is: a list that nearly fills its room keeps the gaps
/// that it was laid out with.
constexpr float Kept = 80;
/// A row that misses the room by less than this, in points, stands in it anyway: a rounding's worth.
constexpr float Tolerance = 0.5f;

} // namespace

EndsOnWholeRows::Fit EndsOnWholeRows::WholeRowsIn(float room, Node& content, float wider) const {
    std::vector<ListRows::Span> spans = rows.Spans(node(), content, &content);
    const ListRows::Span whole = ListRows{.rows = {Ref{&content}}}.Spans(node(), content).front();
    int items = 0;
    for (const Node* child : content.Children()) items += child->IsActive() && !child->IsDoomed() ? 1 : 0;
    // As the column lays them out, before its gaps widen.
    for (ListRows::Span& span : spans) span.end -= static_cast<float>(span.item) * wider;
    const float contentEnd = whole.end - static_cast<float>(std::max(items - 1, 0)) * wider;
    if (spans.empty() || contentEnd <= room) return {room, 0};
    const ListRows::Span* last = nullptr;
    // A row's shadow may fall into the margin under the room.
    for (const ListRows::Span& span : spans) {
        if (span.end <= room + Tolerance) last = &span;
    }
    if (!last) return {room, 0};
    // Every row fits, and only the list's end padding runs past the room: the view takes that in too, for nothing of
    // the list lies below.
    if (last == &spans.back()) return {std::max(room, contentEnd), 0};
    const float gaps = static_cast<float>(last->item);
    const float widened = gaps > 0 ? std::clamp((room - last->end - Kept) / gaps, 0.0f, widest) : 0;
    return {last->end + gaps * widened + Shadows, widened};
}

void EndsOnWholeRows::Widen(Node& content, float wider) {
    auto* column = content.Get<StackLayout>();
    if (!column || std::abs(wider - m_wider) < Tolerance / 10) return;
    if (!m_spacing) m_spacing = column->style.spacing;
    column->style.spacing = *m_spacing + wider;
    m_wider = wider;
}

void EndsOnWholeRows::LateUpdate() {
    const ScrollView* const scroll = view ? view->Get<ScrollView>() : nullptr;
    if (!scroll || !scroll->content) return;
    // From the view's top, which a lesson's strip may have lowered, to the room's foot.
    const Bounds2 shown = view->WorldBounds();
    const float top = node().ToLocal(Vec3{shown.min.x, shown.max.y, 0}).y;
    const float foot = node().ToLocal(Vec3{shown.min, 0}).y;
    const float room = top - node().LocalBounds().min.y;
    const Fit fit = WholeRowsIn(room, *scroll->content, m_wider);
    Widen(*scroll->content, fit.wider);
    // How far the view's foot moves up, its top staying where it is.
    const float raise = top - fit.height - foot;
    if (std::abs(raise) < Tolerance / 10) return;
    Placement place = view->GetPlacement();
    place.size.y -= raise;
    // The rectangle reaches the pivot's share of its height below its position, and the rest above.
    place.position.y += raise * (1 - place.pivot.y);
    view->SetPlacement(place);
}

void RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows, float widest) {
    list.view.node().Add<RestsWhole>().rows = rows;
    auto& ends = room.Add<EndsOnWholeRows>();
    ends.view = list.view.node();
    ends.rows = rows;
    ends.widest = widest;
    room.Add<PassesDragsOn>().list = list.view;
}

} // namespace QovGameLogic::kit
