/*
 * Checks once, as the component is added, whether the lesson was played; Start then asks the
 * manager for it without checking again.
 */
#include "game/tutorial/widgets/play_tutorial_on_start.h"

#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {

void PlayTutorialOnStart::AddIfUnplayed(Node& node, std::string tutorial) {
    if (!TutorialManager::IsTutorialAlreadyPlayed(tutorial))
        node.Add<PlayTutorialOnStart>().Tutorial = std::move(tutorial);
}

void PlayTutorialOnStart::Start() {
    TutorialManager::CallTutorial(this, Tutorial);
}

} // namespace QovGameLogic
