#pragma once

#include "game/prelude.h"

#include <optional>

#include "game/kit/views/list_rows.h"

namespace QovGameLogic::kit {

/// Lets a vertical list that has come to rest with a row cut by its foot, or a heading cut by its top, slide on,
/// briefly, the shorter way until neither is: a row half cut at the foot reads as hidden under what stands below the
/// list, as the menu's bar does under the store, and a heading half cut at the top as hidden under the status bar.
/// Where a slide of half a shelf or less shows every row whole at the top too, it slides there instead, as to the
/// list's end from a fling that stopped just short of it. Goes on the list's ScrollView node; a drag takes over at
/// once, and a lesson's strip over the list holds it, as does the list's top, where a page opens.
class RestsWhole : public Component {
public:
    void LateUpdate() override;
    /// Whether it is sliding the list on: the list is let go of, and cuts a row that a slide within reach mends.
    [[nodiscard]] bool IsSliding() const;

    ListRows rows;
    /// The furthest that the list slides, in its points, to show its rows whole at its top as well as at its foot:
    /// further, it would pass over what the drag left in view. None takes half the tallest of its rows, which suits a
    /// list of rows alike; a list of shelves of several rows under a heading says its own.
    std::optional<float> reach;

private:
    /// Neither dragged nor coasting, nor held by a lesson's strip.
    [[nodiscard]] bool IsLetGo() const;
    /// How far the view should move down over its content for nothing to be cut; 0 when nothing is, or when no move
    /// within the list's ends mends it.
    [[nodiscard]] float Shortfall() const;
    [[nodiscard]] float Reach(const std::vector<ListRows::Span>& spans) const;
    /// Whether, moved down by `shift`, the view cuts none of those rows at its foot and none of `atTheTop` at its top.
    [[nodiscard]] static bool Whole(const std::vector<ListRows::Span>& spans,
                                    const std::vector<ListRows::Span>& atTheTop, float foot, float shift);
};

} // namespace QovGameLogic::kit
