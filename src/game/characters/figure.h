#pragma once

#include "game/prelude.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/cosmetics/cosmetic_profile.h"

// Ready-made models. A figure stands on its origin, 1.8 m tall, and faces +z.
namespace QovGameLogic {

class CosmeticCharacterSettings;

/// A dressed figure that stands still in neutral light, for pictures: pose it with `PoseFigure`.
Node& BuildFigure(Node& parent, const CosmeticProfile& look = {});

/// The animated model of a star, of the rival "Velka" or of the "Coach", with a shadow and without pivots. It becomes a
/// root of the active scene when there is no parent. An unknown name gives the default look.
Node& CreateActorModel(std::string_view name, Node* parent = nullptr);

/// The look of one of those, whatever the case of the name.
std::optional<CosmeticProfile> StarLook(std::string_view name);
/// The names that `StarLook` knows.
std::vector<std::string> StarNames();

/// The look with its head in that skin and its body in the same tone.
CosmeticProfile WithSkinTone(const CosmeticProfile& look, std::string_view headSkinCode);

/// Adds a child that shows a ball of `BallRadius`, with a material of its own.
MeshRenderer& AddBallModel(Node& parent, const std::string& ballIdAndSkin = "Ball:H");

/// Gives an empty node the children that every figure has (geometry, skeleton, and "Ball" with the point that clips
/// move) and the rig that dresses it.
CosmeticCharacterSettings& AddRig(Node& root);

} // namespace QovGameLogic
