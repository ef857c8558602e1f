#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

/// A picture that is looked up by a key.
struct StringSprite {
    std::string Id;
    SpritePtr Sprite;
};

} // namespace QovGameLogic
