#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Gives a cup's card in the list its share of the room that the cards a phone shows whole leave under them, so that
/// those cards take their screen's height down to the room's foot rather than stand over a band of bare backdrop: the
/// card is drawn taller and its rows of tricks further apart, above, between and below them. Goes on the card, in a
/// list (`ScrollList`) that fills its room; the tricks' grid is its "Tricks".
class CupCardGrowth : public Layout {
public:
    /// The cards that the list shows whole on the drawn shape, who share the room left under them.
    static constexpr int CardsShown = 2;
    /// A card this much taller than it is laid out, the tallest shape's, is as tall as it grows: its tricks and its
    /// star keep their place on the card.
    static constexpr float MostGrowth = 280;

    /// How much taller than laid out each card is drawn in a room of that height, in a list whose rows stand
    /// `spacing` apart with `lead` above the first and below the last shown.
    [[nodiscard]] static float Growth(float room, float spacing, float lead);
    /// How much taller than laid out the card is drawn where it stands now.
    [[nodiscard]] static float Growth(const Node& card);

    void Arrange() override;
};

} // namespace QovGameLogic
