#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

#include "game/match/rules/stall_zones.h"
#include "game/match/stall/stall_parameters.h"

namespace QovGameLogic {

class StallBallUIBehaviour;

/// The stall bar, in the scene "StallUI": a ball rolls down a tilting bar, and each tap in time grades a step and
/// tips the bar the other way.
class StallController : public Component {
public:
    using Callback = std::function<void(BallHitRange)>;

    /// The callback gets the grade of the last step, or of the one that failed. Ignored while a bar is showing.
    static void Show(Callback callback, MovementPtr movementData);
    static void Hide();

    [[nodiscard]] const StallZones& Zones() const { return m_zones; }
    /// 1 while the bar leans to the right, -1 to the left.
    [[nodiscard]] float LowSide() const { return m_lowSide; }
    /// Where the ball is, from the middle toward the low end.
    [[nodiscard]] float BallPosition() const;
    [[nodiscard]] bool TakesTaps() const { return m_initialized && m_delay <= 0 && !IsHeld(); }
    /// The balance's knob shows there alone.
    [[nodiscard]] static bool InStallLesson();
    /// A lesson holds the stall, its ball and its taps, while it shows which way to drag the balance.
    [[nodiscard]] static bool IsHeld();
    [[nodiscard]] int StepsDone() const { return hits; }
    [[nodiscard]] int Steps() const { return m_movement->steps; }

    void Wake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Ref<StallBallUIBehaviour> ball;
    /// The part that tilts. Its width is the whole of which the zones are shares.
    Ref<Node> bar;
    /// Shown in lessons whenever a tap would succeed.
    Ref<Node> m_tutorialHand;
    /// The groove of the balance's knob beside the bar, in the stall's lesson. A touch that begins on it drags the
    /// knob, and is no tap.
    Ref<Node> balanceGroove;
    StallParameters stallParameters;

private:
    Routine Open();
    Routine Rotate();
    void HitBall(BallHitRange hitRange);
    void Balance();
    [[nodiscard]] bool Tapped() const;
    void KeepClearOfTheShoes();

    MovementPtr m_movement;
    StallZones m_zones;
    float m_lowSide = 1;
    int hits = 0;
    /// Seconds for which taps are still ignored after a step.
    float m_delay = 0;
    bool m_initialized = false;
    bool showTapHints = false;
    /// The stand's own height on the screen, before it makes way for the shoes.
    std::optional<float> m_restingHeight;
};

} // namespace QovGameLogic
