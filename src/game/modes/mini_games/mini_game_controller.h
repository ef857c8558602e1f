#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"

namespace QovGameLogic {

// PENDING: the mini-games. Until they exist, one hands back on the next frame.
class MiniGameController : public Component {
public:
    static inline bool isActive = false;

    static void Show(Action callback, MiniGames) {
        isActive = true;
        Tween::Call(nullptr, 0.1f, std::move(callback));
    }
    static void Hide(MiniGames) { isActive = false; }
};

} // namespace QovGameLogic
