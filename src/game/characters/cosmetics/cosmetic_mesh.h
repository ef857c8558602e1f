#pragma once

#include "game/prelude.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace QovGameLogic {

/// How a set of meshes is put on a character.
enum class MeshType {
    /// Bent by the skeleton.
    Skinned,
    /// Rigid on one bone.
    Normal,
    /// Rigid where a mesh names no bones, else skinned.
    SkinnedWithNormal,
    /// Nothing is put on.
    Animated,
    /// A whole tree of nodes.
    Prefab,
    /// Rigid on one bone, with blend shapes.
    SkinnedWithBlendshapes,
};

struct CosmeticMesh {
    CosmeticMesh(MeshPtr geometry, std::vector<std::string> bones = {}, std::string rootBone = {})
        : mesh(std::move(geometry)),
          boneNameList(std::move(bones)),
          rootBoneName(std::move(rootBone)),
          blendshapeCount(static_cast<int>(mesh->blendShapes.size())) {}

    MeshPtr mesh;
    std::vector<std::string> boneNameList;
    /// The bone that a rigid piece hangs on.
    std::string rootBoneName;
    int blendshapeCount;
};

/// At the root of a `Prefab` set's tree: where the tree hangs, and which of its renderers take the slot's material.
class CosmeticPrefabSettings : public Component {
public:
    /// The root bone name that hangs the tree on the character itself.
    static constexpr const char* CustomPosition = "Custom_Position";

    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRendererList;
    std::vector<Ref<MeshRenderer>> meshRendererList;
    std::string rootBoneName;
    Vec3 position{0};
};

/// One set of meshes.
struct CosmeticMeshSO {
    MeshType type = MeshType::Skinned;
    std::vector<CosmeticMesh> cosmeticMeshList;
    /// Builds a `Prefab` set's tree as a new child of the node.
    std::function<CosmeticPrefabSettings&(Node& parent)> prefab;
};

using CosmeticMeshPtr = std::shared_ptr<const CosmeticMeshSO>;

/// Mesh sets by skin code.
using CosmeticMeshDictionary = std::map<std::string, CosmeticMeshPtr>;

} // namespace QovGameLogic
