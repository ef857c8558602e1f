#include "game/app/transition/transition_overlay.h"

namespace QovGameLogic {
namespace {

/// The frame that builds a scene is long, and would otherwise swallow the sweep that follows it.
constexpr float LongestStep = 0.05f;

} // namespace

void TransitionOverlay::SweepFrom(float position) {
    m_position = position;
    m_goal = position + 1;
}

void TransitionOverlay::Animate() {
    if (!m_goal) return;
    m_position = std::min(m_position + std::min(Time::UnscaledDelta(), LongestStep) / SweepSeconds, *m_goal);
    if (m_position < *m_goal) return;
    m_goal.reset();
    if (onFinished) onFinished();
}

} // namespace QovGameLogic
