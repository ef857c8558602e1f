#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Lowers a list's top below a strip that stands over it, as the coach's does while a lesson points into the list,
/// and raises its bottom above what stands over its lower part, as the coach's figure over its words does, and puts
/// the list back once they have gone: the list's titles rest clear of the coach, and what scrolls towards it is cut off
/// at the list's edge rather than read through it.
class ListGivesWay : public Component {
public:
    void LateUpdate() override { Apply(); }
    /// At once, for a list that is about to be scrolled to a node.
    void Apply();

private:
    /// How far the top comes down and the bottom goes up, in the list's own points.
    struct Insets {
        float top = 0, bottom = 0;
    };

    /// How far the strips want the list's edges moved in.
    [[nodiscard]] Insets Wanted() const;
    /// The bottom's inset raised above the texts, the buttons and the pictures that the bottom would cut in two, where
    /// that leaves the list some room, but for a list that the player is scrolling, which keeps its bottom where
    /// it is.
    float ClearOfItems(float bottom);
    void MoveEdges(Insets insets);

    Insets m_insets;
    /// The inset that the strips last wanted for the bottom, and the one given for it.
    std::optional<float> m_wantedBottom;
    float m_clearBottom = 0;
    /// Since when less room has been wanted than the list gives.
    std::optional<double> m_lessWantedSince;
};

} // namespace QovGameLogic::kit
