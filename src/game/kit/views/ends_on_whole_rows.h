#pragma once

#include "game/prelude.h"

#include "game/kit/layouts.h"
#include "game/kit/views/list_rows.h"

namespace QovGameLogic::kit {

/// Makes a list's view, filling its room, end under the last row that it shows whole as the list rests at its top,
/// where the room's foot would cut a row, the gaps of the list's column widening so that those rows reach down to the
/// foot; the list then rests on whole rows (with `RestsWhole`) and a bar at its edge (`ShowsMoreBelow`) says that it
/// goes on. Goes on the room's node. It moves the view's foot alone, and is no layout of the room, so that the view's
/// top stays the view's own to lower below a lesson's strip (`ListGivesWay`).
class EndsOnWholeRows : public Component {
public:
    void LateUpdate() override;

    Ref<Node> view;
    ListRows rows;
    /// The most that each gap between the column's items widens by.
    float widest = 0;

private:
    struct Fit {
        /// Of the view, and what each gap widens by.
        float height = 0, wider = 0;
    };
    /// The view's height that shows the most rows whole in that room as the list rests at its top, from the rows as
    /// they stand with the column's gaps `wider` than laid out.
    [[nodiscard]] Fit WholeRowsIn(float room, Node& content, float wider) const;
    /// Widens the column's gaps by that much over its own spacing.
    void Widen(Node& content, float wider);

    std::optional<float> m_spacing;
    float m_wider = 0;
};

/// Makes a list that fills its room rest on those rows whole: its view ends under the last whole one, its column's
/// gaps widening by up to `widest` to take the band that this leaves, it slides on to show whole what it would cut,
/// and the band left under it scrolls it too. Give the list `showsMoreBelow`, for nothing else then shows that it goes
/// on.
void RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows, float widest);

} // namespace QovGameLogic::kit
