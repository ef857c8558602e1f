#pragma once

#include "game/prelude.h"

#include <optional>

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Makes a panel that scrolls a list only as tall as the list's rows, up to the whole of its room and down to one row,
/// from the room's top or in its middle: a short list then stands in a panel of its own size rather than at the top of
/// an empty one.
class FitsItsRows : public Layout {
public:
    void Arrange() override;

    Ref<Node> panel, content;
    /// Between the panel's edges and the list.
    float edge = 0;
    /// Below the list, on top of the edge: room at the panel's foot for what hangs over it.
    float foot = 0;
    /// What hangs over the panel's foot, while it shows: without it the foot keeps no room, and the list's `view`
    /// runs down to the edge.
    Ref<Node> hanging, view;
    /// Past the room's foot, what the panel may take while nothing hangs over its foot: the room that the hanging note
    /// keeps below the panel.
    float freedBelow = 0;
    float smallest = 0;
    /// In the middle of the room, where what follows the room stands at its foot, so that a short list leaves no
    /// empty band between the two.
    bool centred = false;
    /// Where the rows run past the room, the panel ends under the last row that it shows whole as the list rests at
    /// its top, rather than across a row that the room's foot would slice.
    bool wholeRows = false;
    /// Where the panel so ends with room to spare below it on a screen taller than the drawn one, or on any with
    /// `widensOnEveryShape`, the most that each gap between the rows widens by, and the panel's top moves down by: the
    /// rows in view then stand apart down the screen rather than over a band of nothing. The rows are stacked by a
    /// `StackLayout`.
    float widestGap = 0;
    /// The gaps widen on the drawn shape's height too, a tablet's, where the whole rows of a list that runs on past
    /// its screen leave a band of nearly a row above what follows the panel, and on a taller screen they share all the
    /// room that the rows leave, up to `widestGap`.
    bool widensOnEveryShape = false;

private:
    struct WholeRows {
        float height = 0;
        int count = 0;
    };

    /// The panel's height that shows the most rows whole in that room, over that room at its foot, and how many, as
    /// the rows stand with the gaps that they were laid out with.
    [[nodiscard]] WholeRows WholeRowsIn(float room, float kept, float widened) const;
    /// The room kept at the panel's foot now, given to the list's view.
    [[nodiscard]] float KeptFoot();
    /// How much each gap is widened by now.
    [[nodiscard]] float Widened();
    /// Widens the gaps between the rows shown so that they take the spare room, and returns what they add.
    float Widen(const WholeRows& shown, float room);

    /// The gap between the rows as they were laid out, once known.
    std::optional<float> m_spacing;
    /// Above the panel, as much as each gap is widened by.
    float m_lead = 0;
};

} // namespace QovGameLogic
