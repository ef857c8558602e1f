/*
 * Paints a box with its text over it, the text's colour following from the plate's.
 */
#include "game/kit/views/plated_text.h"

#include "engine/paint/painter.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

void PlatedText::Paint(Painter& painter, Vec2 size) {
    painter.Box(Area::Of(size), plate);
    Text::Paint(painter, size);
}

void PlatedText::SetPlateColor(Color plateColor) {
    plate.fill = plateColor;
    color = TextColorOn(plateColor);
}

void PlatedText::SetCount(int count) {
    // 99 shows as it is, 100 as "99+".
    SetText(count > 99 ? "99+" : ToText(count));
    node().SetActive(count > 0);
}

} // namespace QovGameLogic::kit
