#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace nd {

struct RibbonPoint {
    Vec3 position{0};
    float width = 0;
    Color color{1, 1, 1, 1};
};

/// Refills `mesh` with a strip through the points that faces `eye`. u runs along it and v across.
void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool loop, Vec3 eye);

} // namespace nd
