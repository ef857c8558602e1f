#pragma once

#include "game/prelude.h"

#include "engine/paint/painter.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

/// The looks of the kit's plain surfaces, for a `Shape` or for `Painter::Box`.
ShapeStyle Inked(const Fill& fill, float radius, float skew = 0, float border = Border);
/// The dark, leaning plate behind a counter.
ShapeStyle PillStyle();
/// A list's row, or a well inside a panel. The player's own row is highlighted.
ShapeStyle RowStyle(bool highlighted = false);
ShapeStyle TagStyle(Color color);
/// The hollow of an empty field or an open list.
ShapeStyle WellStyle(float radius);

namespace art {

void Panel(Painter& painter, Area area, const Fill& fill, const Shadow& shadow = DropShadow);
/// The height of the lip under a button's face.
float LipOf(float buttonHeight);
/// `press` runs from 0 at rest to 1 when the face has dropped onto the lip.
void Button(Painter& painter, Area area, Tone tone, float skew, float press);
/// A track with its fill. `countWidth` is kept free at the right end, for a count.
void Bar(Painter& painter, Area area, float amount, Tone tone, float countWidth = 0);

} // namespace art
} // namespace QovGameLogic::kit
