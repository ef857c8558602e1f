/*
 * Looks up the mesh once at the start, then rebuilds the segments from its bones on each late
 * update.
 */
#include "devtools/overlays/draw_bones.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace QovGameLogic {
namespace {

// Searches depth first, the node itself before its children, so a mesh deep under the first child
// wins over one directly on the second.
SkinnedMeshRenderer* FirstSkinnedMesh(Node& node) {
    if (SkinnedMeshRenderer* found = node.Get<SkinnedMeshRenderer>()) return found;
    for (Node* child : node.Children()) {
        if (SkinnedMeshRenderer* found = FirstSkinnedMesh(*child)) return found;
    }
    return nullptr;
}

} // namespace

void DrawBones::Start() {
    m_Renderer = FirstSkinnedMesh(node());
    if (m_Renderer) return;
    Log::Warn("No SkinnedMeshRenderer found, script removed");
    DestroyComponent();
}

void DrawBones::LateUpdate() {
    // Cleared before the test, so that no old segments remain if the renderer has gone.
    m_segments.clear();
    if (!m_Renderer) return;
    for (const Ref<Node>& bone : m_Renderer->bones) {
        if (bone && bone->Parent()) m_segments.push_back({bone->Position(), bone->Parent()->Position()});
    }
}

} // namespace QovGameLogic
