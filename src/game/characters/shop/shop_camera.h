#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_type.h"

/// The views of a character that stands at the origin, with a panel over the screen's lower third.
namespace QovGameLogic::ShopCamera {

inline constexpr const char* Base = "CosmeticShop_CameraPosition";
inline constexpr const char* Top = "CosmeticShop_Top";
inline constexpr const char* Ball = "CosmeticShop_Ball";
inline constexpr const char* Middle = "CosmeticShop_Middle";
inline constexpr const char* Bottom = "CosmeticShop_Bottom";
inline constexpr const char* Foot = "CosmeticShop_Foot";
inline constexpr const char* Celebration = "CosmeticShop_Celebration";
inline constexpr const char* Gender = "CosmeticShop_Gender";

/// Where the ball lies while the shop is open.
inline constexpr Vec3 BallSpot{0.46f, 0.114f, -0.3f};

/// Adds a node of each of those names, for CameraController to glide to.
void AddAnchors(Node& stage);
/// Glides to the view that shows that kind best. For a kind without one the camera stays.
void UpdateCameraPosition(CosmeticType type);

} // namespace QovGameLogic::ShopCamera
