#include "game/kit/views/ends_on_whole_rows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/ui/grid_layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "game/kit/views/passes_drags_on.h"
#include "game/kit/views/rests_whole.h"

namespace QovGameLogic::kit {
namespace {

using Span = ListRows::Span;

/// Under the last whole row, for its border's shadow, which the view's edge would cut.
constexpr float Shadows = 12;
/// A row that misses the room by less than this, in points, stands in it anyway: a rounding's worth.
constexpr float Tolerance = 0.5f;

/// What the gaps under the first `items` of them add to the list above the next.
float Above(const std::vector<float>& after, int items) {
    const auto end = after.begin() + std::clamp(items, 0, static_cast<int>(after.size()));
    return std::accumulate(after.begin(), end, 0.0f);
}

/// How many rows the cells of a grid stand in.
int RowsOf(const Node& grid) {
    const GridLayout* const layout = grid.Get<GridLayout>();
    const auto cells = std::count_if(grid.Children().begin(), grid.Children().end(),
                                     [](const Node* cell) { return cell->IsActive() && !cell->IsDoomed(); });
    const int columns = layout ? std::max(layout->Columns(), 1) : 1;
    return std::max(static_cast<int>((cells + columns - 1) / columns), 1);
}

} // namespace

void EndsOnWholeRows::Shift(std::vector<Span>& spans, float& end, const Grower& grower, float by) {
    for (Span& span : spans) {
        if (span.item > grower.item) {
            span.top += by;
            span.end += by;
        } else if (span.item == grower.item && grower.grid >= 0 && span.grid == grower.grid) {
            // Each of a grid's rows grows alike, and moves down by what the rows above it grow.
            const float row = static_cast<float>(span.row), share = by / static_cast<float>(grower.rows);
            span.top += share * row;
            span.end += share * (row + 1);
        } else if (span.item == grower.item) {
            span.end += by;
        }
    }
    end += by;
}

struct EndsOnWholeRows::Measured {
    std::vector<Span> spans;
    float end = 0, endPadding = 0, spacing = 0;
    int items = 0;
    /// By the column's shown items: whether one is a heading whose gap under it never widens.
    std::vector<bool> headings;

    /// How many of the gaps under the items from `from` up to `to`, `to` left out, may widen.
    [[nodiscard]] int Widening(int from, int to) const {
        int count = 0;
        for (int item = std::max(from, 0); item < std::min(to, items); ++item) count += headings[item] ? 0 : 1;
        return count;
    }
    /// Widens those gaps by `by` each.
    void Widen(Gaps& after, int from, int to, float by) const {
        for (int item = std::max(from, 0); item < std::min(to, items); ++item)
            if (!headings[item]) after[item] += by;
    }
};

EndsOnWholeRows::Measured EndsOnWholeRows::Measure(Node& content) {
    Measured measured{rows.Spans(node(), content, &content)};
    measured.end = ListRows::OwnSpan(node(), content, content).end;
    if (const StackLayout* const column = content.Get<StackLayout>()) {
        measured.endPadding = column->style.padding.bottom;
        measured.spacing = column->style.spacing;
    }
    // As the column lays them out, before its gaps widen.
    Gaps widened;
    for (const Node* item : content.Children()) {
        if (!ListRows::TakesRoom(*item)) continue;
        const auto applied = std::find(m_items.begin(), m_items.end(), item);
        widened.push_back(applied == m_items.end() ? 0 : m_after[applied - m_items.begin()]);
    }
    measured.items = static_cast<int>(widened.size());
    measured.headings.assign(widened.size(), false);
    for (const Ref<Node>& heading : headingsStayClose ? rows.headings : std::vector<Ref<Node>>{}) {
        if (heading && heading->Parent() == &content && ListRows::TakesRoom(*heading))
            measured.headings[ListRows::ItemOf(*heading, &content)] = true;
    }
    for (Span& span : measured.spans) {
        span.top -= Above(widened, span.item);
        span.end -= Above(widened, span.item);
    }
    measured.end -= Above(widened, measured.items);
    // And before its rows grow.
    std::vector<Grower> growers;
    for (const Growing& wish : growing ? growing() : std::vector<Growing>{}) {
        Node* const row = wish.row;
        const auto known = std::find_if(m_growers.begin(), m_growers.end(),
                                        [row](const Grower& grower) { return grower.row.Get() == row; });
        GridLayout* const grid = row->Get<GridLayout>();
        Grower grower =
            known != m_growers.end() ? *known : Grower{Ref{row}, grid ? grid->style.cellSize.y : row->Size().y};
        grower.item = ListRows::ItemOf(*row, &content);
        grower.tallest = wish.tallest;
        if (grid) {
            const auto listed = std::find(rows.grids.begin(), rows.grids.end(), Ref{row});
            grower.grid = listed == rows.grids.end() ? -1 : static_cast<int>(listed - rows.grids.begin());
            grower.rows = RowsOf(*row);
            // What its cells stand taller by now, in as many rows as it has now.
            grower.grown = static_cast<float>(grower.rows) * (grid->style.cellSize.y - grower.laidOut);
        }
        Shift(measured.spans, measured.end, grower, -grower.grown * row->LocalScale().y);
        growers.push_back(grower);
    }
    m_growers = std::move(growers);
    return measured;
}

float EndsOnWholeRows::Grow(float room, int fromItem, int toItem, Fit& fit) const {
    std::vector<std::size_t> among;
    for (std::size_t index = 0; index < m_growers.size(); ++index) {
        if (m_growers[index].item >= fromItem && m_growers[index].item <= toItem) among.push_back(index);
    }
    if (among.empty() || room <= 0) return room;
    // Alike for each row, a grid's rows each taking a row's share.
    int rowsAmong = 0;
    for (const std::size_t index : among) rowsAmong += m_growers[index].rows;
    const float share = room / static_cast<float>(rowsAmong);
    for (const std::size_t index : among) {
        const Grower& grower = m_growers[index];
        const float each = std::clamp(grower.tallest - fit.grown[index], 0.0f, share * static_cast<float>(grower.rows));
        fit.grown[index] += each;
        room -= each;
    }
    return room;
}

EndsOnWholeRows::Fit EndsOnWholeRows::WholeRowsIn(float room, Node& content) {
    Measured measured = Measure(content);
    Fit fit{room, Gaps(measured.items, 0.0f), std::vector<float>(m_growers.size(), 0.0f)};
    const std::vector<Span>& spans = measured.spans;
    if (spans.empty() || measured.end <= room) return fit;
    const Span* last = nullptr;
    // A row's shadow may fall into the margin under the room.
    for (const Span& span : spans) {
        if (span.end <= room + Tolerance) last = &span;
    }
    if (!last) return fit;
    // Every row fits, and only the list's end padding runs past the room: the view takes that in too, for nothing of
    // the list lies below.
    if (last == &spans.back()) return {std::max(room, measured.end), fit.after, fit.grown};
    const float left = Grow(room - last->end - kept, 0, last->item, fit);
    const float grown = std::accumulate(fit.grown.begin(), fit.grown.end(), 0.0f);
    const float gaps = static_cast<float>(measured.Widening(0, last->item));
    const float wider = gaps > 0 ? std::clamp(left / gaps, 0.0f, widest) : 0;
    measured.Widen(fit.after, 0, last->item, wider);
    fit.height = last->end + grown + gaps * wider + Shadows;
    AtTheEnd(std::move(measured), last->item, room, fit);
    return fit;
}

void EndsOnWholeRows::AtTheEnd(Measured measured, int opening, float room, Fit& fit) const {
    std::vector<Span>& spans = measured.spans;
    for (std::size_t index = 0; index < m_growers.size(); ++index)
        Shift(spans, measured.end, m_growers[index], fit.grown[index]);
    for (Span& span : spans) {
        span.top += Above(fit.after, span.item);
        span.end += Above(fit.after, span.item);
    }
    const float end = measured.end + Above(fit.after, measured.items);
    // The first row that the view shows whole at the list's end, and the edge of the view's top there.
    const auto first = std::find_if(spans.begin(), spans.end(),
                                    [&](const Span& span) { return end - span.top <= fit.height + Tolerance; });
    if (first == spans.begin() || first == spans.end()) return;
    const float top = end - fit.height;
    // The row above comes wholly into the view where the list's end padding, shortened, lets it, its shadow's room
    // kept.
    const float over = end - std::prev(first)->top - fit.height;
    if (over <= measured.endPadding - Shadows) {
        fit.after.back() -= std::max(over, 0.0f);
        return;
    }
    // How far the list's end moves down for the row above to lie wholly above that edge, its shadow too.
    const float shortBy = std::prev(first)->end + Shadows - top;
    if (shortBy <= Tolerance) return;
    // The rows shown there that grow take it first, those that the list's top grew aside; then the gaps among them and
    // the band under the last of them, so that the rows stand spread over the view rather than over a band of nothing.
    // The list's end padding, but for its last row's shadow, is shared too, for at the end it only adds to that band.
    const int from = std::max(first->item, opening + 1), items = measured.items;
    const float slack = std::max(measured.endPadding - Shadows, 0.0f);
    const float left = Grow(shortBy, from, items - 1, fit) + slack;
    // The gap under the last row that the list's top shows whole widens too, for it lies below the view there.
    const int under = std::max(first->item, opening);
    const int gaps = measured.Widening(under, items - 1);
    // Each gap shows the column's spacing besides what it widens by, and the band that row's shadow, what the view's
    // foot stands above the room's and the margin under the room besides what it is given: they share the rest so that
    // neither stands taller than the other, where the band alone stood taller than a gap by all that, a gap widening no
    // further than `widest`.
    const float band = Shadows + room - fit.height + marginBelow;
    const float even = (left + band - measured.spacing) / static_cast<float>(gaps + 1);
    const float wider = gaps > 0 ? std::clamp(even, 0.0f, std::min(widest, left / static_cast<float>(gaps))) : 0;
    measured.Widen(fit.after, under, items - 1, wider);
    fit.after.back() += left - wider * static_cast<float>(gaps) - slack;
}

void EndsOnWholeRows::Apply(Node& content, const Fit& fit) {
    for (std::size_t index = 0; index < m_growers.size(); ++index) {
        Grower& grower = m_growers[index];
        Node* const row = grower.row.Get();
        const float grown = fit.grown[index] / std::max(row->LocalScale().y, 0.01f);
        if (std::abs(grown - grower.grown) < Tolerance / 10) continue;
        grower.grown = grown;
        if (GridLayout* const grid = row->Get<GridLayout>())
            grid->style.cellSize.y = grower.laidOut + grown / static_cast<float>(grower.rows);
        else
            row->SetSize({row->Size().x, grower.laidOut + grown});
    }
    std::vector<Ref<Node>> items;
    for (Node* item : content.Children()) {
        if (ListRows::TakesRoom(*item)) items.emplace_back(item);
    }
    const auto applied = [&](const Node* item) {
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        return found == m_items.end() ? 0 : m_after[found - m_items.begin()];
    };
    bool same = items.size() == fit.after.size();
    for (std::size_t index = 0; same && index < items.size(); ++index)
        same = std::abs(applied(items[index].Get()) - fit.after[index]) < Tolerance / 10;
    if (same) return;
    // What was left under an item that has since gone from view comes back too.
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (Node* item = m_items[index].Get())
            if (auto* wishes = item->Get<LayoutItem>()) wishes->after -= m_after[index];
    }
    for (std::size_t index = 0; index < items.size() && index < fit.after.size(); ++index)
        items[index]->GetOrAdd<LayoutItem>().after += fit.after[index];
    m_items = std::move(items);
    m_after = fit.after;
    m_after.resize(m_items.size(), 0.0f);
}

void EndsOnWholeRows::LateUpdate() {
    const ScrollView* const scroll = view ? view->Get<ScrollView>() : nullptr;
    if (!scroll || !scroll->content) return;
    // From the view's top, which a lesson's strip may have lowered, to the room's foot.
    const Bounds2 shown = view->WorldBounds();
    const float top = node().ToLocal(Vec3{shown.min.x, shown.max.y, 0}).y;
    const float foot = node().ToLocal(Vec3{shown.min, 0}).y;
    const float room = top - node().LocalBounds().min.y;
    const Fit fit = WholeRowsIn(room, *scroll->content);
    Apply(*scroll->content, fit);
    // How far the view's foot moves up, its top staying where it is.
    const float raise = top - fit.height - foot;
    if (std::abs(raise) < Tolerance / 10) return;
    Placement place = view->GetPlacement();
    place.size.y -= raise;
    // The rectangle reaches the pivot's share of its height below its position, and the rest above.
    place.position.y += raise * (1 - place.pivot.y);
    view->SetPlacement(place);
}

EndsOnWholeRows& RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows, float widest,
                                 std::optional<float> reach) {
    auto& rests = list.view.node().Add<RestsWhole>();
    rests.rows = rows;
    rests.reach = reach;
    auto& ends = room.Add<EndsOnWholeRows>();
    ends.view = list.view.node();
    ends.rows = rows;
    ends.widest = widest;
    room.Add<PassesDragsOn>().list = list.view;
    return ends;
}

} // namespace QovGameLogic::kit
