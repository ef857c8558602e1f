#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

// PENDING: the technique mini-game. Until it exists, its stall succeeds at once.
class StallController_PingPong {
public:
    static void Show(std::function<void(BallHitRange)> callback, MovementPtr) {
        Tween::Call(nullptr, 0.1f, [callback] { callback(BallHitRange::Perfect); });
    }
    static void Hide() {}
};

} // namespace QovGameLogic
