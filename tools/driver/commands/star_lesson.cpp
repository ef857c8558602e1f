#include "driver/play/star_lesson.h"
#include "driver/command.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic::driving {
namespace {

/// `lesson stall|swipe`: the star's lesson of that move in its own match.
void StartLesson(Driver& driver, Words& words) {
    const std::string move = words.Next();
    if (move != "stall" && move != "swipe") throw Failure{"the star's lessons are stall and swipe"};
    if (!TutorialManager::playTutorial) throw Failure{"the lessons are off: give the flags --lessons on"};
    StartStarLesson(move == "stall");
    driver.Step();
}

const CommandRegistration lesson{"lesson", StartLesson};

} // namespace
} // namespace QovGameLogic::driving
