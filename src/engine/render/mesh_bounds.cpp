#include "engine/render/mesh_bounds.h"

#include <cmath>

#include "engine/render/mesh.h"

namespace nd {
namespace {

constexpr float WeightTolerance = 1e-3f;

} // namespace

MeshBounds MeshBounds::Of(const Mesh& mesh) {
    MeshBounds bounds;
    bounds.bones.resize(mesh.bindPoses.size());
    for (const Vertex& vertex : mesh.vertices) {
        bounds.whole.Add(vertex.position);
        float sum = 0;
        for (int i = 0; i < 4; ++i) {
            const float weight = vertex.weights[i];
            if (weight == 0) continue;
            sum += weight;
            // A negative weight throws the vertex outside the places of its bones.
            if (weight < 0 || vertex.bones[i] >= bounds.bones.size()) bounds.posesUnbounded = true;
            if (vertex.bones[i] < bounds.bones.size()) bounds.bones[vertex.bones[i]].Add(vertex.position);
        }
        // A blend of weights that add up to one lies among the places its bones give the vertex.
        if (std::abs(sum - 1) > WeightTolerance) bounds.posesUnbounded = true;
    }
    return bounds;
}

} // namespace nd
