#pragma once
#include "game/prelude.h"

#include "game/modes/mini_games/mini_game_base_tutorial.h"

namespace QovGameLogic {

/// The speed game's tapping hands. Unless the score takes them away, a touch hides them until the player rests.
class MiniGameSpeedTutorial : public MiniGameBaseTutorial {
public:
    std::vector<Ref<Node>> m_objectToEnable;
    /// The seconds of rest that bring them back.
    float TimeToDoAnim = 2;

protected:
    void OnFirstInput() override;
    void OnRelease() override;

private:
    void ShowHints(bool shown);
};

} // namespace QovGameLogic
