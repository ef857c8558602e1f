/*
 * Hides the nodes tagged as scenery and remembers them, so that the same ones can be shown again.
 */
#include "game/modes/mini_games/scenary_controller.h"

#include "game/characters/locations/scenery.h"

namespace QovGameLogic {

void ScenaryController::ShowScenary() {
    // Empties the list as it goes, so a second call does nothing.
    for (Node* element : std::exchange(scenaryElements, {})) {
        if (element) element->SetActive(true);
    }
}

void ScenaryController::HideScenary() {
    for (Node* element : FindAllTagged(Scenery::Tag)) {
        scenaryElements.push_back(element);
        element->SetActive(false);
    }
}

} // namespace QovGameLogic
