#pragma once

#include "game/prelude.h"

#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

/// Lets a developer try one trick: it starts a match of that trick alone on top of its own scene.
class TrickEditorController : public Component {
public:
    std::string scene = "GameScene";
    TrickPtr currentTestTrick;

    /// Every trick, in the order of the index.
    static TrickList LoadTricks();

    void Start() override;
};

} // namespace QovGameLogic
