#pragma once
#include "game/prelude.h"

#include "game/modes/mini_games/rhythm_mini_game.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

/// The speed mini-game: the star juggles, and every tap is a point.
class MiniGameSpeedController : public RhythmMiniGame {
public:
    void Start() override;
    void Update() override;

protected:
    void PlayMove(float speed, bool crossFade) override;
    void PlayStumble() override { PlayMove(1, true); }

private:
    TrickPtr m_trick;
};

} // namespace QovGameLogic
