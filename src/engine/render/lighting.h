#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace nd {

/// The light of toon shading. Its directions are the camera's own (x right, y up, z ahead) and point towards the
/// light, so that a model is lit alike from every side it is seen from.
struct Lighting {
    Vec3 key{-0.55f, 0.6f, -0.62f};
    /// Multiplies the side turned away from the key light.
    Color shade{0.72f, 0.62f, 0.80f, 1};
    Vec3 rim{0.9f, 0.3f, 0.35f};
    Color rimColor{1, 0.886f, 0.69f, 1};
};

} // namespace nd
