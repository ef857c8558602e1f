/*
 * Passes an update on to `AndroidBackButton` only while both tutorial flags are off.
 */
#include "game/ui/shell/back_handler.h"

#include "game/match/controllers/base_game_controller.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic {

void BackHandler::Update() {
    if (!BaseGameController::isTutorial && !AppMainMenu::IS_TUTORIAL) AndroidBackButton::Update();
}

} // namespace QovGameLogic
