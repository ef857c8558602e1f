/*
 * Fills the node's area with the styled box, tinted between Save and Restore.
 */
#include "engine/ui/shape.h"

#include "engine/paint/painter.h"

namespace nd {

void Shape::Paint(Painter& painter, Vec2 size) {
    painter.Save();
    painter.Tint(color);
    painter.Box(Area::Of(size), style);
    painter.Restore();
}

} // namespace nd
