#include "game/competitions/missions/missions_screen.h"

#include "game/competitions/missions/missions_controller.h"

namespace QovGameLogic {

void MissionsScreen::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void MissionsScreen::Hide() {
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
}

void MissionsScreen::Start() {
    // Any mission finished since the last look moves out of its box.
    if (MissionsController* missions = MissionsController::instance()) missions->CheckMissions();
}

} // namespace QovGameLogic
