#include "game/kit/views/list_gives_way.h"

#include "engine/ui/layout.h"
#include "game/kit/views/windows_give_way.h"

namespace QovGameLogic::kit {
namespace {

/// Between a strip and the list's top below it.
constexpr float Gap = 24;
/// Changes smaller than this are left alone, so that a strip's entrance does not make the list creep.
constexpr float Settled = 0.5f;

} // namespace

void ListGivesWay::Apply() {
    // A list that a layout places is the layout's to move.
    if (!node().Parent() || node().Parent()->Get<Layout>()) return;
    const float wanted = Wanted();
    if (std::abs(wanted - m_inset) > Settled) Lower(wanted);
}

float ListGivesWay::Wanted() const {
    const Bounds2 view = node().LocalBounds();
    // The list's rectangle as it is laid out, before any strip lowered its top.
    const float top = view.max.y + m_inset, middle = (top + view.min.y) / 2;
    const Bounds2 across = node().WorldBounds();
    float wanted = 0;
    for (const WindowsGiveWay* mark : Instances<WindowsGiveWay>::Active()) {
        const Node& strip = mark->node();
        const Bounds2 over = strip.WorldBounds();
        if (over.min.x >= across.max.x || over.max.x <= across.min.x) continue;
        // Laid out, untouched by the scale of the strip's entrance.
        const float bottom = node().ToLocal(strip.ToWorld(Vec3{0}) - Vec3{0, strip.Size().y / 2, 0}).y;
        if (bottom < top && bottom > middle) wanted = std::max(wanted, top - bottom + Gap);
    }
    return wanted;
}

void ListGivesWay::Lower(float inset) {
    Placement place = node().GetPlacement();
    const float step = inset - m_inset;
    place.size.y -= step;
    place.position.y -= step * (1 - place.pivot.y);
    node().SetPlacement(place);
    m_inset = inset;
    Layout::ArrangeNow(node());
}

} // namespace QovGameLogic::kit
