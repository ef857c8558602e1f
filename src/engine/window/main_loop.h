#pragma once

#include "engine/window/window.h"

namespace nd {

/// Steps and draws the game on the machine's clock until the window is closed or the game quits.
void RunMainLoop(Window& window);

} // namespace nd
