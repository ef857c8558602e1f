#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Marks what opens of its own accord over the menu and fills the screen: an announcement, a bag's reveal, a level's
/// windows, the season. Only one of them shows at a time (see `WindowTurns`).
class TakesTurns : public Component {
public:
    /// A screen of its own, over which a window may still open, as a prize claimed from it is revealed over it.
    bool isScreen = false;
};

} // namespace QovGameLogic::kit
