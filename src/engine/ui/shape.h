#pragma once

#include "engine/paint/shape_style.h"
#include "engine/ui/graphic.h"

namespace nd {

/// A box that fills the node's rectangle, tinted by `color`.
class Shape : public Graphic {
public:
    explicit Shape(const ShapeStyle& shapeStyle = {.fill = Color::White()}) : style(shapeStyle) {}

    void Paint(Painter& painter, Vec2 size) override;

    ShapeStyle style;
};

} // namespace nd
