#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace nd {

/// Draws a mesh bent by bones and blend shapes. With no bones it stays rigid at its node.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Fills `bones` with the nodes at or below `skeleton` that the mesh's bind poses name.
    void BindBones(Node& skeleton);
    /// From 0 to 100. An index that the mesh lacks has no effect.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    /// Where the vertices are in the world right now.
    std::vector<Vec3> PosedPositions();

    std::optional<DrawItem> ItemFor(const View& view) override;

    /// Matched to the mesh's bind poses by name. A bind pose with no bone stays at rest.
    std::vector<Ref<Node>> bones;
    Ref<Node> rootBone;

private:
    const Mesh& BlendedMesh();
    Node* FindBone(std::size_t bindPose) const;

    std::vector<float> m_weights;
    Mesh m_blended;
    /// What `m_blended` was made from; null after a weight has changed.
    MeshPtr m_blendedFrom;
};

} // namespace nd
