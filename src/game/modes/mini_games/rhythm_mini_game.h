#pragma once
#include "game/prelude.h"

#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/mini_games/mini_game_speed_parameters.h"

namespace nd {
class Animator;
}

namespace QovGameLogic {

/// A mini-game in which the star repeats one move to a beat, which every scoring input hurries and a pause slows.
class RhythmMiniGame : public MiniGameController {
public:
    /// Makes the star stumble and start over.
    void TransitionAnim() { FailOffset(); }
    [[nodiscard]] float Speed() const { return m_speed; }

    void Wake() override { m_movementDuration = minigameParameters.movementDuration; }
    void Start() override;
    void OnDestroy() override { m_enabled = isActive = false; }

    MiniGameSpeedParameters minigameParameters;
    /// The scene's own stars, for when it runs without a match.
    std::vector<Ref<Animator>> starAnimator;

protected:
    /// The clock, the lapse and the beat, for one frame.
    void KeepTime();
    void ScoreAndHurry();

    // The match's star.
    virtual void PlayMove(float speed, bool crossFade) = 0;
    virtual void PlayStumble() = 0;

private:
    static constexpr float m_initialSpeed = 1;

    Routine HandBallToStar();
    void CheckLapse();
    void KeepBeat();
    void Replay(bool crossFade);
    void FailOffset();

    float m_speed = m_initialSpeed;
    /// Seconds since the move was last replayed, while `m_onDelay`.
    float m_auxTime = 0;
    bool m_onDelay = false;
    bool m_alreadyStarted = false;
};

} // namespace QovGameLogic
