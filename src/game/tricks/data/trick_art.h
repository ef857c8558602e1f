#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

/// A trick's showiest movement, rendered when it is first drawn: 4 wide by 5 high, on a transparent background.
/// Null for an unknown name. `Sprites::Load` has it as "TrickCards/Illustrations/" and the name.
SpritePtr TrickIllustration(std::string_view spriteFilename);

} // namespace QovGameLogic
