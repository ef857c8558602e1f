#include "game/economy/store/lone_shelf.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"

namespace QovGameLogic {
namespace {

/// Left between the list's end and its view's foot, so that the list never runs past it by a rounding and scrolls.
constexpr float Slack = 1;

} // namespace

void LoneShelf::LateUpdate() {
    GridLayout* const grid = node().Get<GridLayout>();
    const ScrollView* const view = list.Get();
    if (!grid || !view || !view->content) return;
    const int tiles = static_cast<int>(std::count_if(node().Children().begin(), node().Children().end(),
                                                     [](const Node* tile) { return tile->IsActive(); }));
    const int columns = std::max(grid->Columns(), 1), rows = (tiles + columns - 1) / columns;
    const float scale = node().LocalScale().y;
    if (rows == 0 || scale <= 0) return;
    // In the list's points: the content is drawn at the view's scale.
    const float spare = view->node().Size().y - view->content->Size().y - Slack;
    const float grown = std::clamp(m_grown + spare / (static_cast<float>(rows) * scale), 0.0f, tallest);
    if (std::abs(grown - m_grown) < 0.1f) return;
    m_grown = grown;
    grid->style.cellSize.y = height + grown;
}

} // namespace QovGameLogic
