#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// What of a list should show whole where the list comes to rest: nodes that stand as rows of their own, the cells
/// of grids and columns, laid in rows by where they stand, and headings, each kept with the row under it, for a
/// heading with nothing of its shelf under it reads as an empty shelf. A row's words on a plate that hangs out of it,
/// as a tile's ribbon over its top or a badge over its corner, are the row's too.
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
    /// The span of each plate that hangs out of a row, as `Spans` measures it: cut in two, it reads as the row's words
    /// cut, wherever the row itself stands.
    [[nodiscard]] std::vector<Span> HangingSpans(const Node& frame, const Node& origin) const;

    /// A node's own span, as `Spans` measures a row but for what hangs out of it: the list's content, whose ends the
    /// view stops at.
    [[nodiscard]] static Span OwnSpan(const Node& frame, const Node& origin, const Node& node);
    /// The shown plates of words under a row that reach past its top or its foot.
    [[nodiscard]] static std::vector<const Node*> HangingOut(const Node& row);
    /// Whether a column's item takes up room in it: shown, and not left out of its layout.
    [[nodiscard]] static bool TakesRoom(const Node& item);
    /// The index among the column's items that take room of the one that holds the node; 0 outside it.
    [[nodiscard]] static int ItemOf(const Node& node, const Node* column);
};

} // namespace QovGameLogic::kit
