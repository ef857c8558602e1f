#include "game/kit/views/headings_rest_whole.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"

namespace QovGameLogic::kit {
namespace {

/// Rate of exponential approach, per second: most of the way in about a fifth of a second, as a list's soft end.
constexpr float Pull = 16;
/// Less than this of a heading past the edge, in the list's points, is left alone.
constexpr float Cut = 1;

} // namespace

void HeadingsRestWhole::LateUpdate() {
    ScrollView* const view = node().Get<ScrollView>();
    if (!view || view->IsMoving()) return;
    const float shortfall = Shortfall();
    if (shortfall <= 0) return;
    // At least a point a frame, so that the approach ends rather than creeps.
    const float eased = shortfall * (1 - std::exp(-Time::UnscaledDelta() * Pull));
    view->ScrollBy({0, -std::max(eased, std::min(shortfall, Cut))});
}

float HeadingsRestWhole::Shortfall() const {
    const float top = node().LocalBounds().max.y;
    for (const Ref<Node>& heading : headings) {
        if (!heading || !heading->IsActiveInHierarchy()) continue;
        const Bounds2 box = heading->WorldBounds();
        const float below = node().ToLocal(Vec3{box.min, 0}).y, above = node().ToLocal(Vec3{box.max, 0}).y;
        if (below < top - Cut && above > top + Cut) return above - top;
    }
    return 0;
}

} // namespace QovGameLogic::kit
