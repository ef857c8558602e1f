/*
 * Lays a node's children out in rows of equal cells. Arrange settles the columns, then the cell
 * size, then the block they fill, and places each item from these.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace nd {

int GridLayout::Columns() const {
    if (style.columns > 0) return style.columns;
    const float width = node().Size().x - style.padding.Total().x;
    // One spacing is added because n cells have only n - 1 gaps: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3.
    return std::max(1, static_cast<int>((width + style.spacing.x) / (style.cellSize.x + style.spacing.x)));
}

Vec2 GridLayout::CellSize(int columns) const {
    if (style.across != Justify::Stretch) return style.cellSize;
    const float width = node().Size().x - style.padding.Total().x - style.spacing.x * static_cast<float>(columns - 1);
    return {std::max(style.cellSize.x, width / static_cast<float>(columns)), style.cellSize.y};
}

void GridLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size()), columns = Columns();
    const Vec2 cell = CellSize(columns);
    const Vec2 pitch = cell + style.spacing;
    // Rows round up: 7 items in 3 columns take 3. With no items the block would be minus one
    // spacing, hence the floor at 0.
    const Vec2 block = glm::max(pitch * Vec2{columns, (count + columns - 1) / columns} - style.spacing, Vec2{0});
    const Vec2 needed = block + style.padding.Total();
    if (style.fitsContent) node().SetSize({node().Size().x, needed.y});

    const Vec2 origin{style.padding.left + Lead(style.across, node().Size().x - needed.x), style.padding.top};
    // For 7 items in 3 columns, lastRow is 2 and shortBy is 2, so the lone last cell moves one
    // pitch, to the middle.
    const int lastRow = (count - 1) / columns, shortBy = columns * (lastRow + 1) - count;
    const float shortRowLead = style.centresShortRow ? static_cast<float>(shortBy) * pitch.x / 2 : 0;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const Vec2 corner = origin + pitch * Vec2{index % columns, row};
        Put(*items[index], corner + Vec2{row == lastRow ? shortRowLead : 0, 0}, cell);
    }
}

} // namespace nd
