#pragma once

#include "game/prelude.h"

#include "game/characters/motion/clip_library.h"

namespace QovGameLogic {

/// Brings a figure to life: an Animator with every clip, an ActorAnimation, and a head that watches the ball. The root
/// must already hold the bones and the child "Ball".
void AddFigureAnimation(Node& root);

/// Puts a figure and its animated ball point into a clip's pose at once, for a picture.
void PoseFigure(Node& root, std::string_view clip, float seconds = 0);

} // namespace QovGameLogic
