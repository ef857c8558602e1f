#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The sheet that sweeps over the screen when its node is activated, and off again on SweepOut. It keeps its own time,
/// because every change of screen cancels all tweens.
class TransitionOverlay : public Component {
public:
    static constexpr float SweepSeconds = 0.26f;

    /// Runs at the end of each sweep.
    Action onFinished;

    void OnEnable() override { SweepFrom(-1); }
    void Animate() override;

    void SweepOut() { SweepFrom(0); }
    /// Jumps to where it covers everything.
    void Cover() { m_position = 0; }
    /// -1 before the screen, 0 over it, 1 past it.
    [[nodiscard]] float Position() const { return m_position; }

private:
    void SweepFrom(float position);

    float m_position = -1;
    /// Where the sweep under way ends.
    std::optional<float> m_goal;
};

/// Builds it, inactive.
TransitionOverlay& AddTransitionOverlay(Node& parent);

} // namespace QovGameLogic
