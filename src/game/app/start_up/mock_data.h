#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Lets a screen that was opened first, as developers do, pull the loading sequence in on top of itself.
struct MockData {
    /// The loading sequence has ended.
    static inline bool alreadyLoaded = false;
    static inline const StartState alreadyLoadedAtStart{alreadyLoaded};

    /// Runs the loading sequence and then `callback`. When that has already run, it does neither.
    static Routine SetMockData(Action callback);
};

} // namespace QovGameLogic
