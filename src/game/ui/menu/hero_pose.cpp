/*
 * Starts the character in its pose, then each frame either fades it back there or holds the ball
 * at the clip's point.
 */
#include "game/ui/menu/hero_pose.h"

#include "engine/animation/animator.h"

namespace QovGameLogic {
namespace {

constexpr const char* Pose = "Pose_Hero";
constexpr float ReturnSeconds = 0.35f;

} // namespace

HeroPose::HeroPose(Node& character, Node& ball)
    : m_animator{character.Get<Animator>()}, m_ballPoint{character.FindChild("Ball")->Child(0)}, m_ball{ball} {}

void HeroPose::Start() {
    if (m_animator) m_animator->Play(Pose);
}

void HeroPose::LateUpdate() {
    if (!m_animator) return;
    const StateInfo state = m_animator->CurrentState();
    if (state.name != Pose) {
        // A celebration at 0.6 of its length plays on; at 1 it fades back, as does any other state
        // at once.
        if (state.normalizedTime >= 1 || !state.name.starts_with("Celebration"))
            m_animator->CrossFade(Pose, ReturnSeconds);
    } else if (!m_animator->IsFading()) {
        m_ball->SetPosition(m_ballPoint->Position());
    }
}

} // namespace QovGameLogic
