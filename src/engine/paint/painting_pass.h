#pragma once

#include "engine/math/math.h"

namespace nd {

class DrawList;

/// Blends a painter's list into the bound target. The viewport and the depth test are the caller's.
void DrawPainting(const DrawList& list, const Mat4& paintingToClip);

} // namespace nd
