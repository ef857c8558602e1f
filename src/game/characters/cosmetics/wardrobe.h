#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_item_so.h"

/// The packaged items, described in content/cosmetics. An item is made when first asked for, and every later request
/// gives the same object. Every item has at least one skin.
namespace QovGameLogic::Wardrobe {

/// Null for the blank "N" and for an id that is not packaged.
CosmeticItemPtr Load(CosmeticType kind, std::string_view itemId);
/// In the shop's order.
std::vector<CosmeticItemPtr> LoadAll(CosmeticType kind);
/// The ids of `LoadAll`, without making the items.
std::vector<std::string> Ids(CosmeticType kind);
/// Those that the shop offers to a gender: no gifts, and nothing that only stars wear.
std::vector<std::string> IdsForSale(CosmeticType kind, CosmeticGender gender);
/// The item of any kind with that id, whatever its case.
CosmeticItemPtr Find(std::string_view itemId);

/// The item that a look wears in a slot; null when it wears none. An unknown item counts as the slot's default, and so
/// does an empty slot that no figure can do without.
CosmeticItemPtr Worn(const CosmeticProfile& look, CosmeticType slot);
/// The skin code that goes with `Worn`.
std::string WornSkin(const CosmeticProfile& look, CosmeticType slot);

} // namespace QovGameLogic::Wardrobe
