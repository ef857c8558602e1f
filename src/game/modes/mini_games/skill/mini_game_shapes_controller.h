#pragma once
#include "game/prelude.h"

#include "game/modes/mini_games/rhythm_mini_game.h"

namespace QovGameLogic {

/// The skill mini-game: the star circles the ball with a foot, and every loop that the player draws is two points.
class MiniGameShapesController : public RhythmMiniGame {
public:
    /// One loop.
    void ProcessRightINput() { ScoreAndHurry(); }

    void Start() override;
    void Update() override { KeepTime(); }

protected:
    void PlayMove(float speed, bool crossFade) override;
    void PlayStumble() override;
};

} // namespace QovGameLogic
