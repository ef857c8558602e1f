#pragma once

#include "engine/ui/layout.h"

namespace nd {

struct GridStyle {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding;
    /// 0 takes as many as the width has room for.
    int columns = 0;
    /// Where the block of columns lies in the width. Stretch widens the cells to fill it, never narrower than
    /// `cellSize`: a few columns given by number then span a wider node.
    Justify across = Justify::Centre;
    /// The node's own height follows the rows. It grows away from its pivot.
    bool fitsContent = true;
    /// A last row with fewer cells than the rest stands in the middle of the block rather than at its left.
    bool centresShortRow = false;
};

/// Places the children in equal cells, row by row from the top.
class GridLayout : public Layout {
public:
    explicit GridLayout(GridStyle gridStyle = {}) : style{gridStyle} {}
    void Arrange() override;
    [[nodiscard]] int Columns() const;

    GridStyle style;

private:
    [[nodiscard]] Vec2 CellSize(int columns) const;
};

} // namespace nd
