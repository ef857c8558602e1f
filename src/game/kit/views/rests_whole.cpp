#include "game/kit/views/rests_whole.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/views/windows_give_way.h"

namespace QovGameLogic::kit {
namespace {

using Span = ListRows::Span;

/// Rate of exponential approach, per second: most of the way in about a fifth of a second, as a list's soft end.
constexpr float Pull = 16;
/// Less than this of a row past the edge, in the list's points, is left alone.
constexpr float Cut = 1;

bool CutBy(const Span& span, float edge) {
    return span.top < edge - Cut && span.end > edge + Cut;
}

/// A lesson's strip that stands over the list has brought what it points at into sight below it, which sliding on
/// would take back under it.
bool UnderAStrip(const Node& list) {
    const Bounds2 sight = InSightBetweenStrips(list), whole = list.WorldBounds();
    return sight.max.y < whole.max.y - Cut || sight.min.y > whole.min.y + Cut;
}

} // namespace

void RestsWhole::LateUpdate() {
    if (!IsLetGo()) return;
    const float shortfall = Shortfall();
    if (shortfall == 0) return;
    // At least a point a frame, so that the approach ends rather than creeps.
    const float eased = std::abs(shortfall) * (1 - std::exp(-Time::UnscaledDelta() * Pull));
    node().Get<ScrollView>()->ScrollBy(
        {0, std::copysign(std::max(eased, std::min(std::abs(shortfall), Cut)), shortfall)});
}

bool RestsWhole::IsSliding() const {
    return IsLetGo() && Shortfall() != 0;
}

bool RestsWhole::IsLetGo() const {
    const ScrollView* const view = node().Get<ScrollView>();
    return view && !view->IsMoving() && !UnderAStrip(node());
}

bool RestsWhole::Whole(const std::vector<Span>& spans, const std::vector<Span>& atTheTop, float foot, float shift) {
    const auto moved = [shift](Span span) { return Span{span.top - shift, span.end - shift}; };
    for (const Span& span : spans) {
        if (CutBy(moved(span), foot)) return false;
    }
    for (const Span& span : atTheTop) {
        if (CutBy(moved(span), 0)) return false;
    }
    return true;
}

float RestsWhole::Reach(const std::vector<Span>& spans) const {
    if (reach) return *reach;
    float tallest = 0;
    for (const Span& span : spans) tallest = std::max(tallest, span.end - span.top);
    return tallest / 2;
}

float RestsWhole::Shortfall() const {
    const ScrollView* const view = node().Get<ScrollView>();
    if (!view->content) return 0;
    const float foot = node().Size().y;
    const std::vector<Span> spans = rows.Spans(node(), node());
    const std::vector<Span> headings = rows.HeadingSpans(node(), node());
    // What is never cut at the top.
    std::vector<Span> uncut = headings;
    const std::vector<Span> hanging = rows.HangingSpans(node(), node());
    uncut.insert(uncut.end(), hanging.begin(), hanging.end());
    // Rows whole at both edges, where some rest within reach shows them so; else at the foot, with the headings and
    // the plates that hang out of rows whole at the top: a row that runs on under the status bar reads as the list's
    // going on, a heading as a shelf's cut, and a ribbon over a tile as its words cut.
    if (Whole(spans, spans, foot, 0)) return 0;
    // The view moves no further than the content's ends.
    const Span content = ListRows::OwnSpan(node(), node(), *view->content);
    // A list at its top, as a page opens, stays there with its title whole: its foot is the view's to end on whole
    // rows, which it may do only a frame later, once the list's gaps have widened.
    if (std::abs(content.top) < Cut) return 0;
    const float highest = std::min(content.top, 0.0f), lowest = std::max(content.end - foot, 0.0f);
    std::vector<float> shifts{highest, lowest};
    for (const Span& span : spans) shifts.insert(shifts.end(), {span.top - foot, span.end - foot, span.top, span.end});
    // A plate that hangs out of its row comes into sight whole, with its row's top, rather than goes out of sight
    // with its own foot, where its row allows either.
    for (const Span& heading : headings) shifts.insert(shifts.end(), {heading.top, heading.end});
    const auto nearest = [&](const std::vector<Span>& atTheTop) {
        std::optional<float> best;
        for (const float shift : shifts) {
            const bool within = shift >= highest - Cut && shift <= lowest + Cut;
            if (within && Whole(spans, atTheTop, foot, shift) && (!best || std::abs(shift) < std::abs(*best)))
                best = shift;
        }
        return best;
    };
    const std::optional<float> wholly = nearest(spans);
    if (wholly && std::abs(*wholly) <= Reach(spans)) return *wholly;
    if (Whole(spans, uncut, foot, 0)) return 0;
    return nearest(uncut).value_or(0);
}

} // namespace QovGameLogic::kit
