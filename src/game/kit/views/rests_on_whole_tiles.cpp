#include "game/kit/views/rests_on_whole_tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"

namespace QovGameLogic::kit {
namespace {

/// Rate of exponential approach, per second, as a vertical list's slide to its whole rows.
constexpr float Pull = 16;
/// Less than this of a tile past the edge, in the list's points, is left alone.
constexpr float Cut = 1;

std::vector<Node*> Tiles(const Node& content) {
    std::vector<Node*> tiles;
    for (Node* child : content.Children()) {
        if (child->IsActive() && !child->IsDoomed()) tiles.push_back(child);
    }
    return tiles;
}

} // namespace

void RestsOnWholeTiles::Arrange() {
    const ScrollView* const view = node().Get<ScrollView>();
    StackLayout* const stack = view && view->content ? view->content->Get<StackLayout>() : nullptr;
    if (!stack) return;
    if (!m_laidOut) m_laidOut = stack->style.spacing;
    const std::vector<Node*> tiles = Tiles(*view->content);
    if (tiles.empty()) return;
    const float tile = tiles.front()->Size().x, gap = *m_laidOut;
    const float room = node().Size().x - stack->style.padding.left - stack->style.padding.right;
    const int count = static_cast<int>(tiles.size());
    const int fit = std::clamp(static_cast<int>(std::floor((room + gap) / (tile + gap))), 1, count);
    // With every tile in view, or room for one alone, the gaps stay as laid out.
    const float spacing =
        fit < count && fit > 1 ? (room - tile * static_cast<float>(fit)) / static_cast<float>(fit - 1) : gap;
    // Less than half a point is not worth a shake of the strip.
    if (std::abs(stack->style.spacing - spacing) >= 0.5f) stack->style.spacing = spacing;
}

std::optional<float> RestsOnWholeTiles::Pitch() const {
    const ScrollView* const view = node().Get<ScrollView>();
    const StackLayout* const stack = view && view->content ? view->content->Get<StackLayout>() : nullptr;
    if (!stack || view->content->Size().x <= node().Size().x + Cut) return std::nullopt;
    const std::vector<Node*> tiles = Tiles(*view->content);
    if (tiles.empty()) return std::nullopt;
    return tiles.front()->Size().x + stack->style.spacing;
}

void RestsOnWholeTiles::LateUpdate() {
    ScrollView* const view = node().Get<ScrollView>();
    const std::optional<float> pitch = Pitch();
    if (!view || view->IsMoving() || !pitch) return;
    const float range = view->content->Size().x - node().Size().x;
    const float offset = view->HorizontalPosition() * range;
    const float shortfall = std::clamp(std::round(offset / *pitch) * *pitch, 0.0f, range) - offset;
    if (std::abs(shortfall) < Cut) return;
    // At least a point a frame, so that the approach ends rather than creeps.
    const float eased = std::abs(shortfall) * (1 - std::exp(-Time::UnscaledDelta() * Pull));
    view->ScrollBy({std::copysign(std::max(eased, std::min(std::abs(shortfall), Cut)), shortfall), 0});
}

} // namespace QovGameLogic::kit
