#pragma once

#include "game/prelude.h"

#include "game/kit/layouts.h"
#include "game/kit/views/list_rows.h"

namespace QovGameLogic::kit {

/// Makes a list's view, filling its room, end under the last row that it shows whole as the list rests
/// at its top, where the room's foot would cut a row; the list then rests on whole rows (with `RestsWhole`) and a bar
/// at its edge (`ShowsMoreBelow`) says that it goes on. Goes on the room's node. It moves the view's foot alone, and is
/// no layout of the room, so that the view's top stays the view's own to lower below a lesson's strip (`ListGivesWay`).
class EndsOnWholeRows : public Component {
public:
    void LateUpdate() override;

    Ref<Node> view;
    ListRows rows;

private:
    /// The view's height that shows the most rows whole in that room as the list rests at its top.
    [[nodiscard]] float WholeRowsIn(float room, Node& content) const;
};

/// Makes a list that fills its room rest on those rows whole: its view ends under the last whole one, it slides on
/// to show whole what it would cut, and the band left under it scrolls it too. Give the list `showsMoreBelow`, for
/// nothing else then shows that it goes on.
void RestOnWholeRows(Node& room, const ScrollParts& list, const ListRows& rows);

} // namespace QovGameLogic::kit
