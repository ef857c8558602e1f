#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"
#include "game/characters/cosmetics/cosmetic_type.h"

namespace QovGameLogic {

enum class Expression { Smile, Cheer, Dismay };

/// What a skin's texture is painted from.
struct SkinDesign {
    std::string shape;
    std::string pattern;
    Color main, trim, accent;
    /// Faces only.
    Expression expression = Expression::Smile;
};

/// The male and the female colour texture of a skin. They are painted when first drawn.
std::array<TexturePtr, 2> SkinTextures(CosmeticType kind, const SkinDesign& design);
/// The texture of the same face with another expression. Any other texture comes back as it is.
TexturePtr WithExpression(const TexturePtr& face, Expression expression);

} // namespace QovGameLogic
