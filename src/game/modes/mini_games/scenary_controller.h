#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

/// Takes the match's location away while a mini-game has the stage.
class ScenaryController : public Component {
public:
    static inline Ref<ScenaryController> instance;
    static inline const StartState instanceAtStart{instance};

    void ShowScenary();
    void HideScenary();

    void Start() override { instance = this; }

private:
    /// Found when they are hidden, because the location is a scene of its own that loads after the match.
    std::vector<Ref<Node>> scenaryElements;
};

} // namespace QovGameLogic
