#pragma once

#include "engine/math/math.h"

namespace nd {

class Canvas;

/// Paints a canvas and draws it. `canvasToClip` takes canvas points, whose origin is the bottom left corner.
void DrawCanvas(Canvas& canvas, const Mat4& canvasToClip, Vec2 targetPixels);

} // namespace nd
