#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"

namespace QovGameLogic {

/// Reads the player's touches for the current movement, when the match controller asks, and leaves its verdict in
/// `state`.
class InputController : public Component {
public:
    /// A touch began this frame, and it is meant for the match: not for the pause button or the pause screen.
    [[nodiscard]] static bool TapBegan();
    /// The same, or a key.
    [[nodiscard]] static bool GetInput();

    /// Kicks off on a tap, or at once.
    void ProcessWaitInput(bool forceKick);
    /// Catches the ball for a stall or a swipe; that takes no tap.
    void processPreGameInput();
    void processGameInput();
    /// Balances by dragging the slider, one step for each call. An alternative to the stall bar.
    void stallInput();
    void endedMovement();
    void endedPreMovement();
    void ResetTrail();

    /// The pointer is on the half of the screen where the movement is played.
    [[nodiscard]] bool correctSideTouch() const;
    /// The way the last drag of the balance went: 1 to the right, -1 to the left, 0 before any.
    [[nodiscard]] float PushDirection() const { return forceDirection; }
    /// What was left of the ball's countdown at the last tap on a juggle.
    [[nodiscard]] float TimeLeftAtTap() const { return m_timeLeftAtTap; }

    void Update() override;

    InputState state = InputState::NoInput;
    bool canPerformInput = true;
    /// A lesson has paused the balancing.
    bool isPausedStall = false;
    /// The streak behind the finger.
    Ref<Node> mouseTrail;

private:
    void StallSwipeBeginningTapInput();
    void juggleInput();
    void swipeInput();
    void RecordGridPoint(int id);
    void RestartGesture();
    /// False while a lesson holds the stall.
    bool ReadStallDrag();
    void PushTheWayBack();
    void PushStallSlider();

    bool hasStartedGesture = false;
    /// The grid point that was recorded last.
    int lastHit = -1;
    float inputWaitTimer = 0;
    float m_timeLeftAtTap = 0;

    // Balancing. Positions are shares of the screen's width.
    float lastPositionXStallTap = 0;
    float forceDirection = 0;
    bool changedStallDirection = false;
    float stallTimer = 0;
    float _stallSoundStepCount = 0;
};

} // namespace QovGameLogic
