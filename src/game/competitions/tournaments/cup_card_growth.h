#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Gives a cup's card in the list its share of the height that a taller screen adds inside its safe insets, so that
/// the cards that a phone shows whole take a tall screen's room rather than keep a phone's height over bands of bare
/// backdrop: the card is drawn taller, its tricks' cards larger and further apart, and its star larger. A screen no
/// taller than the drawn one keeps the card as laid out. Goes on the card; the tricks' grid is its "Tricks".
class CupCardGrowth : public Layout {
public:
    /// The cards that the list shows whole on the drawn shape, who share what a taller screen adds.
    static constexpr int CardsShown = 2;
    /// A card this much taller than a phone's, the tallest shape's, is as tall as it grows: its tricks and its star
    /// keep their proportions to the card.
    static constexpr float MostGrowth = 200;

    /// How much taller than a phone's each card is drawn on this screen.
    [[nodiscard]] static float Growth();

    void Arrange() override;
};

} // namespace QovGameLogic
