#pragma once

#include "game/prelude.h"

#include "engine/paint/shape_style.h"
#include "engine/ui/text.h"

namespace QovGameLogic::kit {

/// A text on a plate of its own, both on one node: a tag, a badge or a banner.
class PlatedText : public Text {
public:
    using Text::Text;

    void Paint(Painter& painter, Vec2 size) override;
    /// Colours the plate, and the text so that it can be read on it.
    void SetPlateColor(Color plateColor);
    /// Shows a badge's number, and hides the node at 0.
    void SetCount(int count);

    ShapeStyle plate;
};

} // namespace QovGameLogic::kit
