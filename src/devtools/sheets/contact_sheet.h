#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic::sheets {

struct Cell {
    std::string caption;
    SpritePtr picture;
};

/// A scene that fills the screen with a grid of captioned pictures.
SceneRegistration Sheet(std::string name, int columns, std::function<std::vector<Cell>()> cells);

} // namespace QovGameLogic::sheets
