/*
 * Loads all tricks through a freshly read index, and starts a test match for one chosen trick.
 */
#include "devtools/trick_editor/trick_editor_controller.h"

#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/tricks/data/trick_path_list.h"

namespace QovGameLogic {

TrickList TrickEditorController::LoadTricks() {
    TrickPathList index;
    index.LoadTrickPathList();
    return TrickData::LoadTrickList(index.trickPathList);
}

void TrickEditorController::Start() {
    // The trick and the testing flag are set before the scene is loaded, so that the match finds
    // both in place.
    GameAppDirector::LoadTestTrick(currentTestTrick);
    BaseGameController::testing = true;
    Scenes::LoadAdditive(scene);
}

} // namespace QovGameLogic
