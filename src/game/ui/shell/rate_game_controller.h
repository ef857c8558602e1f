#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The question whether the player would rate the game.
class RateGameController {
public:
    static constexpr const char* SceneName = "RateGame";

    static void Show() { Scenes::LoadAdditive(SceneName); }
    static void Hide() { Scenes::Unload(SceneName); }
};

} // namespace QovGameLogic
