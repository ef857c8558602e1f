#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"

namespace QovGameLogic {

class BaseGameController;

/// Creates the controller of the match scene, and is how everything else reaches it.
class GameManager : public Component {
public:
    /// The controller that the next match gets. It is kept, so that a reload plays the same kind of match.
    static inline GameControllerTypes GameControllerType = GameControllerTypes::CommonGame;
    static inline const StartState GameControllerTypeAtStart{GameControllerType};

    /// The controller of the loaded match; null outside a match.
    static BaseGameController* Instance();

    /// Makes the next match an ordinary one, whatever tournament or lesson came before. Every menu that launches a
    /// fresh match calls this; a retry does not.
    static void SelectCommonGame();

    void Wake() override;

private:
    void Initialize();
};

} // namespace QovGameLogic
