#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The slots of a look, and the kinds of item. A slot's place in the look text is its value minus 1.
ND_ENUM(CosmeticType, None, Gender, Hair, Eye, Head, Body, Ball, Shirt, Pants, Socks, Shoes, Tattoo, Bracelet, Hats,
        Glasses, HeadCosmetic, BodyCosmetic, Celebration, OpenSlot1, OpenSlot2, OpenSlot3, NumberOfTypes);

/// The back end has one store for each kind, under the kind's name.
using CosmeticStore = CosmeticType;

ND_ENUM(CosmeticGender, Both, Male, Female);
ND_ENUM(CosmeticSize, Small, Normal, Long, None);
ND_ENUM(CosmeticSide, Left, Right, Both, None);

/// The value of an empty slot, and the id of the item that empties one.
inline constexpr const char* NoCosmetic = "N";

} // namespace QovGameLogic
