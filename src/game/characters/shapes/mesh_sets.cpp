/*
 * Turns sculpts into the mesh sets that cosmetics use. MakeMeshSet picks a sculpting function by
 * kind, and the result takes one of two main routes: Skinned keeps body space and adds the
 * skeleton's bind poses, while InHeadBone and OnHeadBone move a sculpt into the head bone's space
 * and attach it there by name. The ball takes neither and is used as sculpted.
 */
#include "game/characters/shapes/mesh_sets.h"

#include "game/characters/shapes/shapes.h"

#include <glm/ext/matrix_transform.hpp>

namespace QovGameLogic::shapes {
namespace {

Mesh ToMesh(const Sculpt& sculpt) {
    Mesh mesh;
    mesh.indices = sculpt.indices;
    for (const Sculpt::Vertex& vertex : sculpt.vertices) {
        // `share` is the weight of the second bone and the first gets the rest, so the weights add
        // up to 1: a share of 0.25 gives 0.75 and 0.25.
        const Binding& binding = vertex.binding;
        mesh.vertices.push_back(
            {.position = vertex.position,
             .normal = vertex.normal,
             .uv = vertex.uv,
             .color = vertex.color,
             .bones = {static_cast<std::uint8_t>(binding.first), static_cast<std::uint8_t>(binding.second)},
             .weights = {1 - binding.share, binding.share, 0, 0}});
    }
    return mesh;
}

CosmeticMesh Skinned(const Sculpt& sculpt) {
    Mesh mesh = ToMesh(sculpt);
    std::vector<std::string> boneNames;
    for (const BoneInfo& bone : Skeleton()) {
        boneNames.emplace_back(bone.name);
        // Subtracting the rest position takes a vertex from body space to the bone's own. Bind
        // poses and names are filled in the same Skeleton() order and have to stay in step.
        mesh.bindPoses.push_back({boneNames.back(), glm::translate(Mat4{1}, -bone.rest)});
    }
    return {Share(std::move(mesh)), boneNames};
}

/// From head units to the head bone's own space.
Mesh InHeadBone(Sculpt sculpt) {
    sculpt.Place(HeadScale, HeadCentre - BoneOf(Bone::Head).rest);
    return ToMesh(sculpt);
}

CosmeticMesh OnHeadBone(Mesh mesh) {
    return {Share(std::move(mesh)), {}, std::string{BoneOf(Bone::Head).name}};
}

CosmeticMeshPtr Set(MeshType type, std::vector<CosmeticMesh> meshes) {
    return std::make_shared<CosmeticMeshSO>(CosmeticMeshSO{.type = type, .cosmeticMeshList = std::move(meshes)});
}

CosmeticMeshPtr SkinnedSet(const Sculpt& sculpt) {
    return Set(MeshType::Skinned, {Skinned(sculpt)});
}

CosmeticMeshPtr HeadwearSet(Sculpt sculpt) {
    return Set(MeshType::Normal, {OnHeadBone(InHeadBone(std::move(sculpt)))});
}

CosmeticMeshPtr HeadSet(Build build) {
    Sculpt head = SculptHead(build);
    // No bone offset is subtracted here, unlike in InHeadBone, because the bind poses in Skinned
    // already do that.
    head.Place(HeadScale, HeadCentre);
    return Set(MeshType::SkinnedWithNormal, {Skinned(head), OnHeadBone(InHeadBone(SculptEyes(build)))});
}

CosmeticMeshPtr HairSet(std::string_view shape) {
    Mesh hair = InHeadBone(SculptHair(shape, false));
    const Mesh squeezed = InHeadBone(SculptHair(shape, true));
    BlendShape underHat{.name = "UnderHat"};
    // The offsets pair vertices by index, so both versions need the same vertex order. Adding the
    // full offset to the hair gives exactly the squeezed positions.
    for (std::size_t i = 0; i < hair.vertices.size(); ++i) {
        underHat.offsets.push_back(squeezed.vertices[i].position - hair.vertices[i].position);
    }
    hair.blendShapes.push_back(std::move(underHat));
    return Set(MeshType::SkinnedWithBlendshapes, {OnHeadBone(std::move(hair))});
}

} // namespace

CosmeticMeshPtr MakeMeshSet(CosmeticType kind, std::string_view shape, Build build) {
    using enum CosmeticType;
    switch (kind) {
        case Hair: return HairSet(shape);
        case Head: return HeadSet(build);
        case Body: return SkinnedSet(SculptBody(build));
        case Ball: return Set(MeshType::Normal, {Share(ToMesh(SculptBall()))});
        case Shirt: return SkinnedSet(SculptShirt(shape, build));
        case Pants: return SkinnedSet(SculptPants(shape, build));
        case Socks: return SkinnedSet(SculptSocks(build));
        case Shoes: return SkinnedSet(SculptShoes(shape, build));
        case Hats: return HeadwearSet(SculptHat(shape));
        case Glasses: return HeadwearSet(SculptGlasses(shape));
        // The tail bends with the skeleton; other names are taken as facial hair, which is fixed
        // to the head.
        case BodyCosmetic: return shape == "lynxTail" ? SkinnedSet(SculptTail()) : HeadwearSet(SculptFacialHair(shape));
        // Callers have to expect null for a kind without a case above.
        default: return nullptr;
    }
}

bool DependsOnBuild(CosmeticType kind) {
    using enum CosmeticType;
    // Has to list the same kinds that pass `build` on in MakeMeshSet; a kind left out would be
    // reported as the same for all builds.
    return kind == Head || kind == Body || kind == Shirt || kind == Pants || kind == Socks || kind == Shoes;
}

} // namespace QovGameLogic::shapes
