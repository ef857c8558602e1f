#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

/// A trick's showiest movement, rendered when it is first drawn: transparent, in the shape of a card's window.
/// Null for an unknown name. `Sprites::Load` has it as "TrickCards/Illustrations/" and the name.
SpritePtr TrickIllustration(std::string_view spriteFilename);

} // namespace QovGameLogic
