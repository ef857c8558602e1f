#pragma once
#include "game/prelude.h"

#include "game/modes/mini_games/mini_game_controller.h"
#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

/// The technique mini-game, which the match plays as a stall. A ball wanders along an upright bar; holding the finger
/// down raises a green zone and letting go sinks it, and each unbroken second over the ball scores.
class StallController_PingPong : public MiniGameController {
public:
    static constexpr const char* SceneName = "MiniGameTechnique";

    /// Ignored while it is loaded. The result is `Perfect`, whatever the score.
    static void Show(std::function<void(BallHitRange)> callback, MovementPtr movementData);
    static void Hide();

    /// The zone reaches a whole `greenBarSize` below the green bar's position, and half of one above it.
    [[nodiscard]] bool CoversBall() const;
    /// How much of the current second has been held, from 0 to 1.
    [[nodiscard]] float HeldShare() const { return m_scoreTime / scoreDelayTime; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int scoreInc = 1;
    float scoreDelayTime = 1;
    /// In points a second.
    float barSpeed = 1, ballSpeed = 1;
    /// The seconds between the ball's changes of course.
    float directionChangeFrequency = 1.5f;
    float greenBarSize = 78;
    /// The ball heads for random places, instead of drifting up or down.
    bool moveToTarget = false;

    /// All three are placed from the same point.
    Ref<Node> ball, bar, greenRect;
    /// The frame round the bar, its white border outermost: what the star's hands keep clear of.
    Ref<Node> track;

protected:
    void ReturnToMatch() override;

private:
    void HeadForTarget();
    void Drift();
    void MoveGreenBar();
    void TestOverlap();
    /// Moves a node up by `rise`, but no nearer than `margin` to an end of the bar.
    void SlideOnBar(Node& slider, float rise, float margin) const;

    static inline bool m_alreadyLoaded = false;
    static inline const StartState m_alreadyLoadedAtStart{m_alreadyLoaded};
    static inline std::function<void(BallHitRange)> m_onResult;
    static inline const StartState m_onResultAtStart{m_onResult};

    float m_scoreTime = 0;
    float m_target = 0;
    /// -1, 0 or 1.
    int m_currentBallDir = 0;
};

} // namespace QovGameLogic
