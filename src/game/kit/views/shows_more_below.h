#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic::kit {

/// A thin bar at the right edge of a list that scrolls, as long and as far down as the part of the list in view, shown
/// while more of the list lies below: a list that rests on a whole row gives no other sign that it goes on.
class ShowsMoreBelow : public Layout {
public:
    void Start() override;
    void Arrange() override;

    /// Shown while more lies above too: a list that comes to rest at its end, as one that scrolls itself there, gives
    /// no other sign of its first rows.
    bool andAbove = false;

    /// Between the bar and the list's right edge, inside the list's padding.
    static constexpr float Inset = 3;
    static constexpr float Width = 7;
    static constexpr float Shortest = 48;
    /// Between the bar and the rows: nearer, the bar reads as an edge of the rows rather than as the list's.
    static constexpr float Clearance = 12;
    /// The least padding on the list's right that keeps its rows that far from the bar.
    static constexpr float Room = Inset + Width + Clearance;

    /// The bar, while it shows.
    [[nodiscard]] const Node* Bar() const;

private:
    /// Whether an item of the list reaches below the view's foot: past the last, a list that rests short of its end
    /// keeps only the blank that its end leaves, which is no more of it.
    [[nodiscard]] bool RowBelow() const;

    Ref<ScrollView> m_view;
    Ref<Node> m_bar;
};

} // namespace QovGameLogic::kit
