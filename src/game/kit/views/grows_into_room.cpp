/*
 * Hold records the block's laid-out width, cells and gaps, and Arrange reckons from those records
 * rather than from what an earlier pass left. Each pass lays out the block's content, measures it
 * and derives one scale from the room. As the growth asks, the block is then widened and its rows
 * spread, before the scale is set and the room takes the drawn height.
 */
#include "game/kit/views/grows_into_room.h"

#include <algorithm>

#include "engine/ui/grid_layout.h"
#include "engine/ui/stack_layout.h"

namespace QovGameLogic::kit {

void GrowsIntoRoom::Hold(Node& block, Growth growth) {
    m_block = block;
    m_growth = std::move(growth);
    m_laidOutWidth = block.Size().x;
    if (const GridLayout* const grid = block.Get<GridLayout>()) {
        m_laidOutCell = grid->style.cellSize.x;
        m_laidOutGap = grid->style.spacing.x;
    }
    if (const StackLayout* const column = block.Get<StackLayout>()) m_laidOutSpacing = column->style.spacing;
    if (m_growth.noRoomWhileHidden) node().GetOrAdd<LayoutItem>();
    Arrange();
}

bool GrowsIntoRoom::IsShown() const {
    const Node* const block = m_block.Get();
    if (!block || !block->IsActive() || block->IsDoomed()) return false;
    const std::vector<Node*>& children = block->Children();
    return std::any_of(children.begin(), children.end(),
                       [](const Node* child) { return child->IsActive() && !child->IsDoomed(); });
}

// A share of {1, 0}, a room 1296 wide and a block laid out 1080 wide give 1.2. The upper bound is
// never below 1, for std::clamp needs its bounds in order.
float GrowsIntoRoom::Scale(Vec2 laidOut) const {
    const Vec2 room = node().Size();
    float fits = std::numeric_limits<float>::max();
    if (m_growth.share.x > 0) fits = std::min(fits, room.x * m_growth.share.x / laidOut.x);
    if (m_growth.share.y > 0) fits = std::min(fits, room.y * m_growth.share.y / laidOut.y);
    return std::clamp(fits, 1.0f, std::max(m_growth.largest, 1.0f));
}

void GrowsIntoRoom::Spread(Node& block, float scale) const {
    GridLayout* const grid = block.Get<GridLayout>();
    // A single column has no gap to widen, and columns - 1 would divide by zero below.
    if (grid && grid->style.columns < 2) return;
    const float width = std::max(node().Size().x / scale, m_laidOutWidth);
    if (grid) {
        // Three cells of 300 with gaps of 30 make 960. At a width of 1200 and `widerCells` of 0.1,
        // each cell takes 30 of the extra 240, and the two gaps share the other 150, becoming 105
        // each.
        const float columns = static_cast<float>(grid->style.columns), extra = width - m_laidOutWidth;
        const float wider = std::min(extra / columns, m_laidOutCell * m_growth.widerCells);
        grid->style.cellSize.x = m_laidOutCell + wider;
        grid->style.spacing.x = m_laidOutGap + (extra - wider * columns) / (columns - 1);
    }
    if (block.Size().x != width) block.SetSize({width, block.Size().y});
}

void GrowsIntoRoom::ShareHeight(Node& block, Vec2 laidOut, float scale) const {
    StackLayout* const column = block.Get<StackLayout>();
    if (!column || column->style.axis != Axis::Vertical) return;
    const float room = node().Size().y;
    const auto rows = std::ranges::count_if(block.Children(), [](const Node* row) { return row->IsActive(); });
    // Held back by its share of the height, the block takes that share and nothing is left to share.
    const bool heldBack = m_growth.share.y > 0 && laidOut.y * scale < room * m_growth.share.y - 1;
    // A block drawn 1000 tall at scale 1.25 in a room of 1400 leaves 400. Three rows make four
    // parts of 100, each 80 in the block's own points.
    const float left = heldBack && rows > 1 ? room - laidOut.y * scale : 0;
    const float spacing = m_laidOutSpacing + left / static_cast<float>(rows + 1) / scale;
    if (column->style.spacing != spacing) column->style.spacing = spacing;
}

void GrowsIntoRoom::Arrange() {
    Node* const block = m_block.Get();
    if (!block) return;
    if (m_growth.noRoomWhileHidden) {
        const bool shown = IsShown();
        if (LayoutItem* const item = node().Get<LayoutItem>()) item->ignored = !shown;
        if (!shown) return;
    }
    // Its own layout first, so that it is measured at this frame's rows.
    ArrangeOwn(*block);
    Vec2 laidOut = m_growth.laidOut ? m_growth.laidOut(*block) : block->Size();
    // Spread changes the block's own width, so measuring that here would feed the last pass into
    // this one's scale.
    if (m_growth.spansRoom) laidOut.x = m_laidOutWidth;
    if (laidOut.x <= 0 || laidOut.y <= 0) return;
    const float scale = Scale(laidOut);
    if (m_growth.spansRoom) {
        Spread(*block, scale);
        ArrangeOwn(*block);
    }
    if (m_growth.sharesHeight) {
        ShareHeight(*block, laidOut, scale);
        ArrangeOwn(*block);
    }
    if (block->LocalScale().x != scale) block->SetLocalScale(scale);
    if (!m_growth.roomFollowsHeight) return;
    const float height = laidOut.y * scale;
    if (node().Size().y != height) node().SetSize({node().Size().x, height});
}

} // namespace QovGameLogic::kit
