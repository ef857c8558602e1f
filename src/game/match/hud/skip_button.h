#pragma once

#include "game/prelude.h"

#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/ui/analytics/analytics_controller.h"

namespace QovGameLogic {

/// Ends the replay of an opponent's run.
class SkipButton : public Component {
public:
    void OnClickSkip() {
        AnalyticsController::CustomEvent("Replay", "Skipped Replay");
        GameManager::Instance()->SkipReplay();
    }
};

} // namespace QovGameLogic
