#include "game/kit/views/list_gives_way.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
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

} // namespace

void ListGivesWay::Apply() {
    // A list that a layout places is the layout's to move.
    if (!node().Parent() || node().Parent()->Get<Layout>()) return;
    const Room wanted = Wanted();
    if (std::abs(wanted.top - m_room.top) <= Settled && std::abs(wanted.end - m_room.end) <= Settled) {
        m_lessWantedSince.reset();
        return;
    }
    // The list gives way at once, and takes its room back only once the strip has stayed away a moment.
    if (wanted.top <= m_room.top + Settled && wanted.end <= m_room.end + Settled) {
        if (!m_lessWantedSince) m_lessWantedSince = Time::RealNow();
        if (Time::RealNow() - *m_lessWantedSince < HoldSeconds) return;
    }
    m_lessWantedSince.reset();
    Give(wanted);
}

ListGivesWay::Room ListGivesWay::Wanted() const {
    const Bounds2 view = node().LocalBounds();
    // The list's rectangle as it is laid out, before any strip moved its top.
    const float top = view.max.y + m_room.top, bottom = view.min.y, middle = (top + bottom) / 2;
    const Bounds2 across = node().WorldBounds();
    Room wanted;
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
        if (centre <= middle) wanted.end = std::max(wanted.end, stripTop - bottom + Gap);
    }
    return wanted;
}

void ListGivesWay::Give(Room room) {
    Placement place = node().GetPlacement();
    const float down = room.top - m_room.top;
    place.size.y -= down;
    // The rectangle reaches the pivot's share of its height below its position, and the rest above.
    place.position.y -= down * place.pivot.y;
    node().SetPlacement(place);
    if (auto* list = node().Get<ScrollView>()) list->endRoom.y = room.end;
    m_room = room;
    Layout::ArrangeNow(node());
}

} // namespace QovGameLogic::kit
