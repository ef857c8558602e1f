#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// What of a list should show whole where the list comes to rest: nodes that stand as rows of their own, the cells
/// of grids and columns, laid in rows by where they stand, and headings, each kept with the row under it, for a
/// heading with nothing of its shelf under it reads as an empty shelf.
struct ListRows {
    /// How far below a top edge a row begins and ends.
    struct Span {
        float top = 0, end = 0;
        /// Which of the column's shown items it lies in, when a column is named: the gaps above it.
        int item = 0;
        /// A row of cells of one of the grids: its place among them, and which of the grid's rows it is; -1 for none.
        int grid = -1, row = 0;
    };

    std::vector<Ref<Node>> rows, grids, headings;

    /// Each row's span below `origin`'s top edge, in `frame`'s points, from the top down; a heading's runs on to the
    /// end of the row under it. With a `column`, each says which of its items it lies in.
    [[nodiscard]] std::vector<Span> Spans(const Node& frame, const Node& origin, const Node* column = nullptr) const;
    /// Each heading's own span, as `Spans` measures it.
    [[nodiscard]] std::vector<Span> HeadingSpans(const Node& frame, const Node& origin) const;

    /// Whether a column's item takes up room in it: shown, and not left out of its layout.
    [[nodiscard]] static bool TakesRoom(const Node& item);
    /// The index among the column's items that take room of the one that holds the node; 0 outside it.
    [[nodiscard]] static int ItemOf(const Node& node, const Node* column);
};

} // namespace QovGameLogic::kit
