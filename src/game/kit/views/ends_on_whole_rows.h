#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

#include "game/kit/layouts.h"
#include "game/kit/theme.h"
#include "game/kit/views/list_rows.h"

namespace QovGameLogic::kit {

/// Makes a list's view, filling its room, end under the last row that it shows whole as the list rests at its top,
/// where the room's foot would cut a row, and makes the list, scrolled to its end, begin in a gap above the first row
/// that it then shows whole. What either end leaves of the view goes first to the rows there that grow (wide offers
/// laid out taller), then to the gaps among its rows, and the rest stays under them. The list then rests on whole
/// rows at both ends (with `RestsWhole` in between) and a bar at its edge (`ShowsMoreBelow`) says that it goes on.
/// Goes on the room's node. It moves the view's foot alone, and is no layout of the room, so that the view's top stays
/// the view's own to lower below a lesson's strip (`ListGivesWay`).
class EndsOnWholeRows : public Component {
public:
    void LateUpdate() override;

    Ref<Node> view;
    ListRows rows;
    /// The most that each gap between the column's items widens by.
    float widest = 0;
    /// The gap under a heading of the column never widens, for a heading reads as its shelf's while it stands close
    /// over it: the other gaps take more.
    bool headingsStayClose = false;
    /// Under the whole rows, a band no taller than this stays as it is: a list that nearly fills its room keeps the
    /// gaps that it was laid out with.
    float kept = 80;
    /// How far the room's foot stands above what lies under it, the look's margin as every list that rests on whole
    /// rows keeps it: the band under the last row at the list's end shows it too.
    float marginBelow = Margin;
    /// A row that may be laid out taller, and the most that it grows by, in the list's points. A grid of the list's
    /// `rows` grows its cells, alike in each of its rows.
    struct Growing {
        Node* row = nullptr;
        float tallest = 0;
    };
    /// The rows that may be laid out taller, as they stand now.
    std::function<std::vector<Growing>()> growing;

private:
    /// By the column's shown items: the room that each leaves after it, on top of what it asks for itself.
    using Gaps = std::vector<float>;
    struct Fit {
        /// Of the view.
        float height = 0;
        Gaps after;
        /// What each of the growing rows grows by, in the list's points.
        std::vector<float> grown;
    };
    struct Grower {
        Ref<Node> row;
        /// In its own points: a grid's are of its cells, and what it has grown by is that of its rows together.
        float laidOut = 0, grown = 0;
        /// The column's item that it stands in.
        int item = 0;
        /// In the list's points.
        float tallest = 0;
        /// Among the list's grids, and how many rows of cells it has; -1 for a row that is no grid.
        int grid = -1, rows = 1;
    };
    struct Measured;

    /// Moves the spans below and in a row that grows by `by`, and the list's end.
    static void Shift(std::vector<ListRows::Span>& spans, float& end, const Grower& grower, float by);

    /// The list's rows as they would stand with no gap widened and no row grown.
    [[nodiscard]] Measured Measure(Node& content);
    /// The view's height that shows the most rows whole in that room as the list rests at its top, and the gaps and
    /// the rows' growth that make the list rest on whole rows at both ends.
    [[nodiscard]] Fit WholeRowsIn(float room, Node& content);
    /// Gives the list's end what it lacks to begin in a gap; `opening` is the item of the last row shown whole at the
    /// top, and `room` the height that the view may take.
    void AtTheEnd(Measured measured, int opening, float room, Fit& fit) const;
    /// Gives the room that the rows of those items leave to the growing rows among them, and returns what is left.
    float Grow(float room, int fromItem, int toItem, Fit& fit) const;
    void Apply(Node& content, const Fit& fit);

    std::vector<Ref<Node>> m_items;
    Gaps m_after;
    std::vector<Grower> m_growers;
};

/// Makes a list that fills its room rest on those rows whole: its view ends under the last whole one, the rows that
/// grow and the column's gaps (by up to `widest`) taking the band that this leaves there and at the list's end, it
/// slides on to show whole what it would cut, and the band left under it scrolls it too. Give the list
/// `showsMoreBelow`, for nothing else then shows that it goes on. `reach` is the furthest that it slides to show its
/// rows whole at its top as well (`RestsWhole::reach`).
EndsOnWholeRows& RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows, float widest,
                                 std::optional<float> reach = {});

} // namespace QovGameLogic::kit
