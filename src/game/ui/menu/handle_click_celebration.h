#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Makes the character perform the player's celebration.
class HandleClickCelebration {
public:
    static void OnClick();
};

} // namespace QovGameLogic
