#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace nd {

class Painter;

/// Something that is painted in a UI node's rectangle, under the node's children.
class Graphic : public Component {
public:
    /// Paints from the rectangle's top left, y down. It must change nothing that the game can see.
    virtual void Paint(Painter& painter, Vec2 size) = 0;
    /// The size its content wants when it may be `width` wide; 0 means any width.
    [[nodiscard]] virtual Vec2 PreferredSize(float /*width*/) { return node().Size(); }
    /// What a player reads in it.
    [[nodiscard]] virtual std::string ShownText() const { return {}; }

    /// The graphic applies it as suits it: a text's colour, a picture's tint.
    Color color;
    /// Stops touches from reaching what lies beneath, even when transparent.
    bool catchesTouches = false;
};

} // namespace nd
