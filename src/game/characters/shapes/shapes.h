#pragma once

#include "game/prelude.h"

#include "game/characters/shapes/anatomy.h"

#include <string_view>

// Every mesh of the figure, by the shape names that the wardrobe files use. An unknown name gives an empty sculpt.
namespace QovGameLogic::shapes {

// On the figure at rest, in metres, and bound to its bones.
Sculpt SculptBody(Build build);
Sculpt SculptShirt(std::string_view shape, Build build);
Sculpt SculptPants(std::string_view shape, Build build);
Sculpt SculptSocks(Build build);
Sculpt SculptShoes(std::string_view shape, Build build);
Sculpt SculptTail();

// In head units.
Sculpt SculptHead(Build build);
Sculpt SculptEyes(Build build);
/// Both forms of a style have the same vertices, so that one can be a blend shape of the other.
Sculpt SculptHair(std::string_view shape, bool underHat);
Sculpt SculptFacialHair(std::string_view shape);
Sculpt SculptHat(std::string_view shape);
Sculpt SculptGlasses(std::string_view shape);

/// Around the origin.
Sculpt SculptBall();

} // namespace QovGameLogic::shapes
