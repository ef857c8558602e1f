#pragma once

#include <vector>

#include "engine/math/math.h"

namespace nd {

class Mesh;

/// Boxes round a mesh at rest, in its own space.
struct MeshBounds {
    Bounds3 whole;
    /// For each bind pose, round the vertices that its bone moves.
    std::vector<Bounds3> bones;
    /// Some vertex blends its bones with weights that do not add up to one, or names a bone beyond the bind poses,
    /// so no box is known for the posed mesh.
    bool posesUnbounded = false;

    static MeshBounds Of(const Mesh& mesh);
};

} // namespace nd
