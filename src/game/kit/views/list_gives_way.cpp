#include "game/kit/views/list_gives_way.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/views/windows_give_way.h"

namespace QovGameLogic::kit {
namespace {

/// Between a strip and the list's edge beside it.
constexpr float Gap = 24;
/// Changes smaller than this are left alone, so that a strip's entrance does not make the list creep.
constexpr float Settled = 0.5f;
/// The coach's messages may follow one another with a frame or two between them, in which the list would jump back.
constexpr double HoldSeconds = 0.25;
/// Less than this left of a list is no list: a strip that would leave no more is let stand over it.
constexpr float ShortestList = 120;

/// What the list's edge must not cut in two: a text, a picture, or a button or a card that answers a tap. A plate or a
/// card that only holds them may be cut between them, as it would be by the edge of a list that scrolls.
bool IsWhole(const Node& node) {
    return node.Get<Text>() || node.Get<Image>() || node.Get<Control>();
}

/// The highest top of the whole parts under `parent` that a line across the list at `y` cuts in two, or `y` itself
/// where it cuts none. In the world's points.
float AboveWholeParts(const Node& parent, float y) {
    float top = y;
    for (const Node* child : parent.Children()) {
        if (!child->IsActive() || !child->HasRect()) continue;
        const Bounds2 box = child->WorldBounds();
        if (box.min.y >= y || box.max.y <= y) continue;
        top = std::max(top, IsWhole(*child) ? box.max.y : AboveWholeParts(*child, y));
    }
    return top;
}

/// A line across the list that cuts no whole part, at `y` or as little above it as can be: moved up past one part, it
/// may meet another that stands higher.
float ClearOfWholeParts(const Node& content, float y) {
    constexpr int MostSteps = 8;
    for (int step = 0; step < MostSteps; ++step) {
        const float above = AboveWholeParts(content, y);
        if (above <= y) break;
        y = above;
    }
    return y;
}

} // namespace

void ListGivesWay::Apply() {
    // A list that a layout places is the layout's to move.
    if (!node().Parent() || node().Parent()->Get<Layout>()) return;
    Insets wanted = Wanted();
    wanted.bottom = ClearOfItems(wanted.bottom);
    const bool changed =
        std::abs(wanted.top - m_insets.top) > Settled || std::abs(wanted.bottom - m_insets.bottom) > Settled;
    if (!changed) {
        m_lessWantedSince.reset();
        return;
    }
    // The list gives way at once, and takes its room back only once the strip has stayed away a moment.
    const bool less = wanted.top <= m_insets.top + Settled && wanted.bottom <= m_insets.bottom + Settled;
    if (less) {
        if (!m_lessWantedSince) m_lessWantedSince = Time::RealNow();
        if (Time::RealNow() - *m_lessWantedSince < HoldSeconds) return;
    }
    m_lessWantedSince.reset();
    MoveEdges(wanted);
}

ListGivesWay::Insets ListGivesWay::Wanted() const {
    const Bounds2 view = node().LocalBounds();
    // The list's rectangle as it is laid out, before any strip moved its edges.
    const float top = view.max.y + m_insets.top, bottom = view.min.y - m_insets.bottom, middle = (top + bottom) / 2;
    const Bounds2 across = node().WorldBounds();
    Insets wanted;
    for (const WindowsGiveWay* mark : Instances<WindowsGiveWay>::Active()) {
        const Node& strip = mark->node();
        const Bounds2 over = strip.WorldBounds();
        if (over.min.x >= across.max.x || over.max.x <= across.min.x) continue;
        // Laid out, untouched by the scale of the strip's entrance.
        const float centre = node().ToLocal(strip.ToWorld(Vec3{0})).y, half = strip.Size().y / 2;
        const float stripTop = centre + half, stripBottom = centre - half;
        if (stripBottom >= top || stripTop <= bottom) continue;
        if (centre > middle && stripBottom - bottom >= ShortestList)
            wanted.top = std::max(wanted.top, top - stripBottom + Gap);
        if (centre <= middle && top - stripTop >= ShortestList)
            wanted.bottom = std::max(wanted.bottom, stripTop - bottom + Gap);
    }
    return wanted;
}

float ListGivesWay::ClearOfItems(float bottom) {
    if (bottom <= 0) {
        m_wantedBottom.reset();
        return 0;
    }
    const ScrollView* const list = node().Get<ScrollView>();
    const bool same = m_wantedBottom && std::abs(*m_wantedBottom - bottom) <= Settled;
    // While the player scrolls, the items move under the edge, which stays; the rows of a list that is opening may
    // still be finding their places, and the edge follows them.
    if (!list || !list->content || (same && list->IsMoving())) return same ? m_clearBottom : bottom;
    m_wantedBottom = bottom;
    m_clearBottom = bottom;
    // In the list's own points, as it is laid out before any strip moved its edges.
    const Bounds2 view = node().LocalBounds();
    const float top = view.max.y + m_insets.top, laidOutBottom = view.min.y - m_insets.bottom;
    const float cut = node().ToWorld(Vec3{0, laidOutBottom + bottom, 0}).y;
    const float clear = node().ToLocal(Vec3{0, ClearOfWholeParts(*list->content, cut), 0}).y;
    if (top - clear >= ShortestList) m_clearBottom = std::max(bottom, clear - laidOutBottom);
    return m_clearBottom;
}

void ListGivesWay::MoveEdges(Insets insets) {
    Placement place = node().GetPlacement();
    const float down = insets.top - m_insets.top, up = insets.bottom - m_insets.bottom;
    place.size.y -= down + up;
    // The rectangle reaches the pivot's share of its height below its position, and the rest above.
    place.position.y += up * (1 - place.pivot.y) - down * place.pivot.y;
    node().SetPlacement(place);
    m_insets = insets;
    Layout::ArrangeNow(node());
}

} // namespace QovGameLogic::kit
