#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace nd {

/// Draws a rigid mesh at its node.
class MeshRenderer : public Drawable {
public:
    std::optional<DrawItem> ItemFor(const View& view) override;

    MeshPtr mesh;
};

/// Adds a child that draws `mesh`.
MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material);
/// Adds a child that lies flat as a soft shadow, `size` metres across in x and z. Its material's alpha fades it.
MeshRenderer& AddGroundShadow(Node& parent, Vec2 size);

} // namespace nd
