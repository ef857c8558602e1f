/*
 * Works out the shape of a mesh as its bones and blend shapes now stand. Blend shapes move
 * vertices in a copy of the mesh, which is kept until a weight or the mesh changes; bones only
 * become matrices in the draw item. `ItemFor` joins the two, and `PosedPositions` applies the same
 * matrices to the vertices itself to find them in the world.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace nd {

// Needs `mesh` to be set first. A name that is not found is left out, so later bones move up:
// poses A, B, C without a node B give the bones A, C. `FindBone` allows for that.
void SkinnedMeshRenderer::BindBones(Node& skeleton) {
    bones.clear();
    if (!mesh) return;
    for (const BindPose& pose : mesh->bindPoses) {
        Node* bone = skeleton.name == pose.bone ? &skeleton : skeleton.FindDescendant(pose.bone);
        if (bone) bones.emplace_back(bone);
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // A weight that stays the same keeps the blended copy. An index past the list reads as 0, so
    // setting 0 there does not lengthen it.
    if (index < 0 || GetBlendShapeWeight(index) == weight) return;
    m_weights.resize(std::max<std::size_t>(m_weights.size(), index + 1));
    m_weights[index] = weight;
    m_blendedFrom = nullptr;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(m_weights) ? m_weights[index] : 0;
}

// Needs a mesh. While all weights are 0 it gives the mesh itself and copies nothing.
const Mesh& SkinnedMeshRenderer::BlendedMesh() {
    if (std::none_of(m_weights.begin(), m_weights.end(), [](float weight) { return weight != 0; })) return *mesh;
    if (m_blendedFrom == mesh) return m_blended;
    // Starts again from the unblended mesh, as the offsets would otherwise pile up on those of the
    // last blend.
    m_blended = *mesh;
    m_blendedFrom = mesh;
    for (std::size_t shape = 0; shape < std::min(m_weights.size(), mesh->blendShapes.size()); ++shape) {
        const std::vector<Vec3>& offsets = mesh->blendShapes[shape].offsets;
        for (std::size_t i = 0; i < std::min(offsets.size(), m_blended.vertices.size()); ++i) {
            // A weight of 50 adds half the offset. Only positions move; normals stay as they were.
            m_blended.vertices[i].position += offsets[i] * (m_weights[shape] / 100);
        }
    }
    return m_blended;
}

// Tries the bone at the same index first, which fits when no bone was left out, and then searches
// by name. With the bones A, C, pose 2 named C is found at index 1.
Node* SkinnedMeshRenderer::FindBone(std::size_t bindPose) const {
    const auto matches = [&](const Ref<Node>& bone) { return bone && bone->name == mesh->bindPoses[bindPose].bone; };
    if (bindPose < bones.size() && matches(bones[bindPose])) return bones[bindPose];
    const auto found = std::find_if(bones.begin(), bones.end(), matches);
    return found == bones.end() ? nullptr : found->Get();
}

std::optional<DrawItem> SkinnedMeshRenderer::ItemFor(const View&) {
    if (!mesh) return std::nullopt;
    DrawItem item{&BlendedMesh(), material.get(), node().WorldMatrix()};
    if (bones.empty()) return item;
    // Nothing of a figure scaled to nothing can be seen, and its transform has no inverse.
    if (glm::determinant(item.meshToWorld) == 0) return std::nullopt;

    const Mat4 worldToMesh = glm::inverse(item.meshToWorld);
    // A pose without a bone still adds three identity rows, because a vertex finds its bone by
    // position: bone 5 starts at row 15.
    for (std::size_t i = 0; i < std::min<std::size_t>(mesh->bindPoses.size(), Mesh::MaxBones); ++i) {
        const Node* bone = FindBone(i);
        // Read from the right: from the mesh at rest into the bone, out to the world where the
        // bone is now, and back into the mesh, since `meshToWorld` is applied afterwards. glm
        // indexes columns, so the transpose makes `rows[0]` a row. The fourth row of such a
        // transform is 0 0 0 1 and is left out.
        const Mat4 rows =
            bone ? glm::transpose(worldToMesh * bone->WorldMatrix() * mesh->bindPoses[i].meshToBone) : Mat4(1);
        item.boneRows.insert(item.boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    return item;
}

std::vector<Vec3> SkinnedMeshRenderer::PosedPositions() {
    std::vector<Vec3> positions;
    // An empty view will do, as this `ItemFor` does not look at it.
    const std::optional<DrawItem> item = ItemFor(View{});
    if (!item) return positions;
    for (const Vertex& vertex : item->mesh->vertices) {
        const Vec4 rest(vertex.position, 1);
        // With bones the position is a weighted sum that starts from zero. Without them the loop
        // below skips all four, and the vertex stays as it is.
        Vec3 posed = item->boneRows.empty() ? vertex.position : Vec3(0);
        for (int i = 0; i < 4; ++i) {
            const std::size_t row = static_cast<std::size_t>(vertex.bones[i]) * 3;
            if (row >= item->boneRows.size()) continue;
            for (int axis = 0; axis < 3; ++axis)
                posed[axis] += glm::dot(item->boneRows[row + axis], rest) * vertex.weights[i];
        }
        positions.emplace_back(item->meshToWorld * Vec4(posed, 1));
    }
    return positions;
}

} // namespace nd
