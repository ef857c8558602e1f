/*
 * Loads a bare scene, sets the shared controller type, then launches the stall or swipe tutorial.
 */
#include "driver/play/star_lesson.h"

#include "game/backend/network_manager.h"
#include "game/match/game_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic::driving {

// Both tutorial calls must keep matching signatures, as one conditional expression picks between
// them; the static controller type stays set after returning.
void StartStarLesson(bool stall) {
    Scenes::Load("CleanScene");
    // Both lessons have the same controller.
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    (stall ? TutorialManager::CallStallTutorial : TutorialManager::CallSwipeTutorial)(NetworkManager::instance(), {});
}

} // namespace QovGameLogic::driving
