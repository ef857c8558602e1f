#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Grows the block of cards in its room, as far as the room's width allows and so that it takes most of the room's
/// height, so that a taller screen shows larger cards rather than an empty band above and below them. It never
/// shrinks them below the size that they are laid out at.
class LineUpFit : public Layout {
public:
    void Arrange() override;

    /// The block, laid out at the size that it has at no growth. It grows about its centre.
    Ref<Node> cards;
    Vec2 cardSize{0};
    /// Between the cards of a row, and between the rows.
    Vec2 spacing{0};
    /// What hangs below the lowest row.
    float overhang = 0;

private:
    [[nodiscard]] Vec2 BlockSize() const;
};

} // namespace QovGameLogic
