#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_mesh.h"
#include "game/characters/cosmetics/cosmetic_type.h"
#include "game/characters/shapes/anatomy.h"

namespace QovGameLogic::shapes {

/// Sculpts the meshes of an item. Null for a kind that has none of its own.
CosmeticMeshPtr MakeMeshSet(CosmeticType kind, std::string_view shape, Build build);
/// False for kinds that are the same for both builds.
bool DependsOnBuild(CosmeticType kind);

} // namespace QovGameLogic::shapes
