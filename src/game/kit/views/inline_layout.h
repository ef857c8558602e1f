#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic::kit {

/// Sets pictures and texts side by side like words on a line. Texts take the width they need, and give some of it up
/// when the line is too long. An item's `LayoutItem::after` is room kept after it, on top of the spacing.
class InlineLayout : public Layout {
public:
    void Arrange() override;

    float spacing = 12;
    /// Kept free at each end.
    float margin = 0;
    Justify along = Justify::Centre;
};

} // namespace QovGameLogic::kit
