#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the triggers of the prize banners.
class PrizeBannerAdsTriggers {
public:
    static PrizeBannerAdsTriggers* instance() {
        static PrizeBannerAdsTriggers triggers;
        return &triggers;
    }
    void StartMatch() {}
    void EndMatch() {}
    void IncrementGamesPlayed() {}
};

} // namespace QovGameLogic
