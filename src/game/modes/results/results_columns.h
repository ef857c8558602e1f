#pragma once

#include <functional>

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Gives the two columns of scores on the board it stands on as many rows as the match has tricks, as far as the room
/// above the board allows: a taller screen than the drawn 9:16 one then shows the rows that a phone scrolls to. Each
/// column grows upward, its foot where it was; a column moved off the board is left alone.
class ResultsColumns : public Layout {
public:
    void Arrange() override;
    /// How many rows each column shows.
    [[nodiscard]] int RowsShown() const;

    Ref<Node> left, right;
    /// Of the longer column.
    int tricks = 0;
    /// What a phone shows, and scrolls past.
    int leastRows = 1;
    /// From the top of one row to the top of the next.
    float rowStep = 1;
    /// A column's placement that shows that many rows.
    std::function<Placement(bool rival, int rows)> place;
};

} // namespace QovGameLogic
