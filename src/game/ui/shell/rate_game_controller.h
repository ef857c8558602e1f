#pragma once

#include "game/prelude.h"

#include "game/ui/shell/window_turns.h"

namespace QovGameLogic {

/// The question whether the player would rate the game.
class RateGameController {
public:
    static constexpr const char* SceneName = "RateGame";

    /// After whatever else the menu has opened of its own accord, as the gift that comes as the game starts.
    static void Show() {
        WindowTurns::Open([] { Scenes::LoadAdditive(SceneName); });
    }
    static void Hide() { Scenes::Unload(SceneName); }
};

} // namespace QovGameLogic
