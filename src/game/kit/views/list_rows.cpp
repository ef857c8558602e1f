/*
 * Turns a list's rows, grid cells and headings into vertical spans, measured downwards from the
 * top of an origin node in the frame's points. Pieces gathers what is shown, numbers each grid's
 * rows and sorts everything by top; Spans then joins neighbours that overlap or belong together.
 * HeadingSpans and HangingSpans measure with the same ruler but join nothing and keep the list's
 * own order.
 */
#include "game/kit/views/list_rows.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/ui/layout.h"
#include "game/kit/views/plated_text.h"

namespace QovGameLogic::kit {
namespace {

using Span = ListRows::Span;

/// Less than this of an overlap, in points, leaves two cells in rows of their own.
constexpr float Touch = 1;

struct Measure {
    const Node& frame;
    float originTop;

    /// Where the node's own rectangle stands.
    [[nodiscard]] Span Own(const Node& node) const {
        // The frame's y grows upwards and a span's downwards, hence the subtraction: with the
        // origin's top at 500, a node from 380 down to 300 gives a span of 120 to 200.
        const Bounds2 box = node.WorldBounds();
        return {originTop - frame.ToLocal(Vec3{box.min.x, box.max.y, 0}).y,
                originTop - frame.ToLocal(Vec3{box.min.x, box.min.y, 0}).y};
    }
    /// Where the row stands with what hangs out of it.
    [[nodiscard]] Span Of(const Node& row) const {
        Span span = Own(row);
        for (const Node* plate : ListRows::HangingOut(row)) {
            const Span hanging = Own(*plate);
            span.top = std::min(span.top, hanging.top);
            span.end = std::max(span.end, hanging.end);
        }
        return span;
    }
};

Measure MeasureFrom(const Node& frame, const Node& origin) {
    const Bounds2 box = origin.WorldBounds();
    return {frame, frame.ToLocal(Vec3{box.min.x, box.max.y, 0}).y};
}

bool Shown(const Ref<Node>& node) {
    return node && node->IsActiveInHierarchy() && !node->IsDoomed();
}

struct Piece {
    Span span;
    bool heading = false;
    /// Where its own rectangle begins, which sets a cell's row of its grid: a ribbon over one cell of a row does not.
    float ownTop = 0;
};

std::vector<Piece> Pieces(const ListRows& list, const Measure& measure, const Node* column) {
    std::vector<Piece> pieces;
    const auto add = [&](const Node& node, bool heading) {
        Span span = measure.Of(node);
        span.item = ListRows::ItemOf(node, column);
        pieces.push_back({span, heading, measure.Own(node).top});
    };
    for (const Ref<Node>& row : list.rows) {
        if (Shown(row)) add(*row, false);
    }
    for (std::size_t grid = 0; grid < list.grids.size(); ++grid) {
        if (!Shown(list.grids[grid])) continue;
        const std::size_t first = pieces.size();
        for (const Node* cell : list.grids[grid]->Children()) {
            if (cell->IsActive() && !cell->IsDoomed()) add(*cell, false);
        }
        // Its rows, from the top: a cell that begins below the last row's top begins the next.
        std::sort(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end(),
                  [](const Piece& a, const Piece& b) { return a.ownTop < b.ownTop; });
        // Tops of 0, 0.5, 210 and 210 give rows 0, 0, 1 and 1. `top` stays that of the row's first
        // cell, so small differences along a row do not add up.
        int row = -1;
        float top = 0;
        for (std::size_t index = first; index < pieces.size(); ++index) {
            Span& span = pieces[index].span;
            const float ownTop = pieces[index].ownTop;
            if (row < 0 || ownTop > top + Touch) std::tie(row, top) = std::pair{row + 1, ownTop};
            span.grid = static_cast<int>(grid);
            span.row = row;
        }
    }
    for (const Ref<Node>& heading : list.headings) {
        if (Shown(heading)) add(*heading, true);
    }
    // Spans compares each piece with the last span alone, which works only while the pieces come
    // in order of their tops.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.span.top < b.span.top; });
    return pieces;
}

} // namespace

Span ListRows::OwnSpan(const Node& frame, const Node& origin, const Node& node) {
    return MeasureFrom(frame, origin).Own(node);
}

std::vector<const Node*> ListRows::HangingOut(const Node& row) {
    const Bounds2 box = row.WorldBounds();
    std::vector<const Node*> hanging;
    for (const PlatedText* plate : row.GetAllInChildren<PlatedText>()) {
        const Bounds2 words = plate->node().WorldBounds();
        if (plate->GetText().empty() || plate->node().IsDoomed()) continue;
        // Only what hangs out above or below counts, for spans are vertical; a plate reaching out
        // sideways changes nothing.
        if (words.max.y > box.max.y + Touch || words.min.y < box.min.y - Touch) hanging.push_back(&plate->node());
    }
    return hanging;
}

bool ListRows::TakesRoom(const Node& item) {
    const LayoutItem* const wishes = item.Get<LayoutItem>();
    return item.IsActive() && !item.IsDoomed() && !(wishes && wishes->ignored);
}

// Climbs to the column's direct child that holds the node, then counts the children before it that
// take room: after one shown and one hidden child, the index is 1. Without a column, or for a node
// outside it, the answer is 0.
int ListRows::ItemOf(const Node& node, const Node* column) {
    const Node* item = &node;
    while (column && item->Parent() && item->Parent() != column) item = item->Parent();
    if (!column || item->Parent() != column) return 0;
    int index = 0;
    for (const Node* child : column->Children()) {
        if (child == item) return index;
        if (TakesRoom(*child)) ++index;
    }
    return 0;
}

std::vector<Span> ListRows::Spans(const Node& frame, const Node& origin, const Node* column) const {
    std::vector<Span> spans;
    bool open = false; // The last span is a heading's, waiting for the row under it.
    for (const auto& [span, heading, ownTop] : Pieces(*this, MeasureFrom(frame, origin), column)) {
        // A heading from 0 to 60 and a row from 80 to 200 become one span of 0 to 200, since the
        // heading is still open. A next row from 190 overlaps by more than `Touch` and joins too,
        // while one from 199.5 begins a span of its own.
        if (!spans.empty() && (open || span.top < spans.back().end - Touch)) {
            Span& merged = spans.back();
            merged.end = std::max(merged.end, span.end);
            // The joined span belongs to the furthest item down, so that room left after that item
            // falls below all of the span.
            merged.item = std::max(merged.item, span.item);
            // A heading runs on into the row under it, which names the grid.
            if (span.grid >= 0) std::tie(merged.grid, merged.row) = std::pair{span.grid, span.row};
            // A heading straight under another keeps the span open, so both run on into the first
            // row that follows.
            open = heading;
            continue;
        }
        spans.push_back(span);
        open = heading;
    }
    return spans;
}

// Own rectangles only: neither the plates hanging out of a heading nor the row under it lengthen
// its span.
std::vector<Span> ListRows::HeadingSpans(const Node& frame, const Node& origin) const {
    const Measure measure = MeasureFrom(frame, origin);
    std::vector<Span> spans;
    for (const Ref<Node>& heading : headings) {
        if (Shown(heading)) spans.push_back(measure.Own(*heading));
    }
    return spans;
}

// One span for each hanging plate, not for its row, so a row with two such plates gives two and a
// row with none gives nothing.
std::vector<Span> ListRows::HangingSpans(const Node& frame, const Node& origin) const {
    const Measure measure = MeasureFrom(frame, origin);
    std::vector<Span> spans;
    const auto add = [&](const Node& row) {
        for (const Node* plate : ListRows::HangingOut(row)) spans.push_back(measure.Own(*plate));
    };
    for (const Ref<Node>& row : rows) {
        if (Shown(row)) add(*row);
    }
    for (const Ref<Node>& grid : grids) {
        if (!Shown(grid)) continue;
        for (const Node* cell : grid->Children()) {
            if (cell->IsActive() && !cell->IsDoomed()) add(*cell);
        }
    }
    return spans;
}

} // namespace QovGameLogic::kit
