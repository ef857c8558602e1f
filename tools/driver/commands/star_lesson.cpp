#include "driver/command.h"
#include "game/backend/network_manager.h"
#include "game/match/game_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic::driving {
namespace {

/// `lesson stall|swipe`: the star's lesson of that move in its own match, as the menu starts it after the star's
/// show-off, whatever the player's level.
void StartStarLesson(Driver& driver, Words& words) {
    const std::string move = words.Next();
    if (move != "stall" && move != "swipe") throw Failure{"the star's lessons are stall and swipe"};
    if (!TutorialManager::playTutorial) throw Failure{"the lessons are off: give the flags --lessons on"};
    Scenes::Load("CleanScene");
    // Both lessons have the same controller.
    GameManager::GameControllerType = GameControllerTypes::SwipeTutorial;
    (move == "stall" ? TutorialManager::CallStallTutorial : TutorialManager::CallSwipeTutorial)(
        NetworkManager::instance(), {});
    driver.Step();
}

const CommandRegistration lesson{"lesson", StartStarLesson};

} // namespace
} // namespace QovGameLogic::driving
