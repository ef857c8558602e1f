#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the trick-info panel.
class AppTrickInfo {
public:
    /// Opens the panel again for the card that it last showed.
    static void OpenTrickInfo() {}
};

} // namespace QovGameLogic
