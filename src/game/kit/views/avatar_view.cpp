/*
 * Paints the portrait from the back forwards: the background disc, then the sprite or an icon,
 * then a white ring, with the greyness applied to all of them between one save and restore.
 */
#include "game/kit/views/avatar_view.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"

namespace QovGameLogic::kit {

void AvatarView::Paint(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    // A node of 100 by 100 gives 50, 5.5 and 44.5.
    const float outer = std::min(centre.x, centre.y), rim = std::clamp(outer * 0.11f, 3.0f, 10.0f), inner = outer - rim;
    const Area disc = Area::Around(centre, Vec2{2 * inner});
    painter.Save();
    painter.Desaturate(greyness);
    painter.Circle(centre, outer, Inked(background, 0, 0, rim));
    if (sprite) {
        painter.Image(*sprite, disc, {.tint = color, .fit = ImageFit::Cover, .radius = inner});
    } else {
        painter.Icon("account", centre, inner * 1.7f, White.WithAlpha(0.85f));
    }
    painter.Ring(centre, outer - rim * 0.8f, rim * 0.7f, White);
    painter.Restore();
}

} // namespace QovGameLogic::kit
