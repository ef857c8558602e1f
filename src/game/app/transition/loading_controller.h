#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Full changes of screen: the one that leaves calls AnimationIn, and the one that arrives calls AnimationOut once it
/// has set itself up.
struct LoadingController {
    /// The scene to load once the overlay covers the screen; empty for none.
    static inline std::string NextLevel;
    static inline const StartState NextLevelAtStart{NextLevel};

    /// Cancels every tween, restores the time scale and raises the overlay.
    static void AnimationIn(std::string nextLevel);
    /// Restores the time scale and lifts the overlay, if it is up.
    static void AnimationOut();
    static void LoadingComplete();
};

} // namespace QovGameLogic
