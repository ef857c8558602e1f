/*
 * Hands a shared mesh and material to the renderer with the node's world matrix, and offers
 * helpers that add a child node already set up to draw. Draw items hold plain pointers, which the
 * renderer's shared pointers keep valid.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/shapes.h"

namespace nd {

std::optional<DrawItem> MeshRenderer::ItemFor(const View&) {
    if (!mesh) return std::nullopt;
    return DrawItem{mesh.get(), material.get(), node().WorldMatrix()};
}

MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

MeshRenderer& AddGroundShadow(Node& parent, Vec2 size) {
    // Clear of the floor and of what is painted on it.
    constexpr float Lift = 0.008f;
    // The quad is turned flat first and lifted second, so the lift goes along the parent's y axis.
    const Mesh quad = Shapes::Quad(size).Rotate(AngleAxis(90, {1, 0, 0})).Move({0, Lift, 0});
    auto& shadow = AddMesh(parent, "Shadow", Share(quad), Material::Create(Shaders::Shadow));
    shadow.sortingOrder = -1;
    return shadow;
}

} // namespace nd
