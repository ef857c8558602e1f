#pragma once

#include "game/prelude.h"

namespace QovGameLogic::LiveOps {

// PENDING: the weekly event.
class LiveOpsController {
public:
    static LiveOpsController* Instance() {
        static LiveOpsController controller;
        return &controller;
    }
    void UpdateCurrentProgress(int /*scoreToIncrement*/) {}
};

} // namespace QovGameLogic::LiveOps
