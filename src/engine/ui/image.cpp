/*
 * Paints the sprite over the node's whole area between Save and Restore.
 */
#include "engine/ui/image.h"

#include "engine/paint/painter.h"

namespace nd {

void Image::Paint(Painter& painter, Vec2 size) {
    if (!sprite) return;
    painter.Save();
    painter.Desaturate(greyness);
    painter.Image(*sprite, Area::Of(size), {color, fit, radius, Clamp01(fillAmount), fillDirection});
    painter.Restore();
}

Vec2 Image::PreferredSize(float width) {
    if (!sprite || sprite->Size().x <= 0) return node().Size();
    // A 200 by 100 sprite asked for width 50 gives 50 by 25.
    return sprite->Size() * (width > 0 ? width / sprite->Size().x : 1);
}

} // namespace nd
