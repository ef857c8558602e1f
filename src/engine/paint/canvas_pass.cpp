#include "engine/paint/canvas_pass.h"

namespace nd {

// PENDING: the GL pass that draws a painted canvas.
void DrawCanvas(Canvas&, const Mat4&, Vec2) {}

} // namespace nd
