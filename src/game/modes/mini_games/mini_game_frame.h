#pragma once
#include "game/prelude.h"

namespace nd {
class Animator;
}

namespace QovGameLogic {

class MiniGameController;

struct MiniGameFrameDesc {
    /// Text keys: the game's name, what to do in a sentence, and the same in a word or two.
    std::string title, howTo, prompt;
    Color color;
};

/// The canvas that a mini-game's controller goes on.
Node& AddMiniGameCanvas(Scene& scene);

/// Builds the intro, the score and the closing transition round a controller, and fills its fields. The game's own
/// controls go under its `minigameUI`.
void BuildMiniGameFrame(MiniGameController& game, const MiniGameFrameDesc& desc);

/// Gives a mini-game that is opened without a match a camera, a star and a ball. Null over a match.
Animator* AddRehearsalStar(Scene& scene);

} // namespace QovGameLogic
