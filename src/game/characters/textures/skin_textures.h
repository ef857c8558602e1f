#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"
#include "game/characters/cosmetics/cosmetic_type.h"

namespace QovGameLogic {

/// What a skin's texture is painted from.
struct SkinDesign {
    std::string shape;
    std::string pattern;
    Color main, trim, accent;
};

/// The male and the female colour texture of a skin. They are painted when first drawn.
std::array<TexturePtr, 2> SkinTextures(CosmeticType kind, const SkinDesign& design);

} // namespace QovGameLogic
