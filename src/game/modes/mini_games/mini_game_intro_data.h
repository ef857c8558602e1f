#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What the match hands to a mini-game's intro.
struct MiniGameIntroData {
    /// The `ActorList` name of the star with the ball.
    std::string CurrentActor;
    /// The match's location, which is also the music to return to.
    std::string SceneName;
};

} // namespace QovGameLogic
