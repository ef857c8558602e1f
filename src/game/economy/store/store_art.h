#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

/// The pictures of the store's goods. The menu's banner has its own under "CosmeticSkins/dinamic_banner/".
namespace StoreArt {

/// Heaps that grow with `size`, from 0 to 2.
[[nodiscard]] SpritePtr Coins(int size);
[[nodiscard]] SpritePtr Gems(int size);
[[nodiscard]] SpritePtr NoAds();
[[nodiscard]] SpritePtr Chest(bool open);
/// The supporter pack's star in its kit, from the waist up.
[[nodiscard]] SpritePtr Supporter();

} // namespace StoreArt

} // namespace QovGameLogic
