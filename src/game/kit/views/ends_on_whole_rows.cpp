#include "game/kit/views/ends_on_whole_rows.h"

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "game/kit/views/passes_drags_on.h"
#include "game/kit/views/rests_whole.h"

namespace QovGameLogic::kit {
namespace {

/// Under the last whole row, for its border's shadow, which the view's edge would cut.
constexpr float Shadows = 12;
/// A row that misses the room by less than this, in points, stands in it anyway: a rounding's worth.
constexpr float Tolerance = 0.5f;

} // namespace

float EndsOnWholeRows::WholeRowsIn(float room, Node& content) const {
    const std::vector<ListRows::Span> spans = rows.Spans(node(), content);
    if (spans.empty() || ListRows{.rows = {Ref{&content}}}.Spans(node(), content).front().end <= room) return room;
    float whole = 0;
    for (const ListRows::Span& span : spans) {
        if (span.end + Shadows <= room + Tolerance) whole = span.end + Shadows;
    }
    return whole > 0 ? whole : room;
}

void EndsOnWholeRows::LateUpdate() {
    const ScrollView* const scroll = view ? view->Get<ScrollView>() : nullptr;
    if (!scroll || !scroll->content) return;
    // From the view's top, which a lesson's strip may have lowered, to the room's foot.
    const Bounds2 shown = view->WorldBounds();
    const float top = node().ToLocal(Vec3{shown.min.x, shown.max.y, 0}).y;
    const float foot = node().ToLocal(Vec3{shown.min, 0}).y;
    const float room = top - node().LocalBounds().min.y;
    // How far the view's foot moves up, its top staying where it is.
    const float raise = top - WholeRowsIn(room, *scroll->content) - foot;
    if (std::abs(raise) < Tolerance / 10) return;
    Placement place = view->GetPlacement();
    place.size.y -= raise;
    // The rectangle reaches the pivot's share of its height below its position, and the rest above.
    place.position.y += raise * (1 - place.pivot.y);
    view->SetPlacement(place);
}

void RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows) {
    list.view.node().Add<RestsWhole>().rows = rows;
    auto& ends = room.Add<EndsOnWholeRows>();
    ends.view = list.view.node();
    ends.rows = rows;
    room.Add<PassesDragsOn>().list = list.view;
}

} // namespace QovGameLogic::kit
