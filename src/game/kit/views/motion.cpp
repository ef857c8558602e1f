/*
 * Works out a node's scale, offset and alpha afresh each frame from its age, then lays them over
 * what other code has set. The three Apply methods each remember what they last put on, so that
 * they can take back just their own share. Age runs on after the entrance, as the pulse and the
 * bob are timed by it too.
 */
#include "game/kit/views/motion.h"

#include "engine/ui/group.h"

namespace QovGameLogic::kit {
namespace {

constexpr float PulseSeconds = 1.2f, BobSeconds = 2, BumpSeconds = 0.25f, BumpSwell = 0.2f;
constexpr float StaggerSeconds = 0.04f;
// The tail of a long list is out of sight, and must not keep the player waiting when scrolled to.
constexpr float LongestStagger = 0.5f;

struct EntranceRecipe {
    float seconds;
    Ease ease;
    float fromScale;
    Vec2 fromOffset;
};

EntranceRecipe RecipeOf(Entrance entrance) {
    switch (entrance) {
        case Entrance::Pop: return {0.24f, Ease::OutBack, 0.8f, {0, 0}};
        case Entrance::Burst: return {0.32f, Ease::OutBack, 0.05f, {0, 0}};
        case Entrance::Slide: return {0.26f, Ease::OutCubic, 1, {160, 0}};
        case Entrance::Rise: return {0.26f, Ease::OutCubic, 1, {0, -120}};
        case Entrance::Drop: return {0.26f, Ease::OutCubic, 1, {0, 120}};
        default: return {0.24f, Ease::Linear, 1, {0, 0}};
    }
}

} // namespace

// The alpha drops here rather than at the next `LateUpdate`, so that the node is not drawn whole
// first.
void Motion::Replay() {
    m_age = 0;
    if (entrance != Entrance::None) ApplyAlpha(0);
}

bool Motion::IsEntering() const {
    return entrance != Entrance::None && m_age < delay + RecipeOf(entrance).seconds;
}

// Takes the motion's own share back off, so a node disabled halfway through an entrance is left at
// rest.
void Motion::OnDisable() {
    ApplyScale(1);
    ApplyOffset({0, 0});
    ApplyAlpha(1);
}

void Motion::LateUpdate() {
    m_age += Time::UnscaledDelta();
    const EntranceRecipe recipe = RecipeOf(entrance);
    const float ratio = entrance == Entrance::None ? 1 : Clamp01((m_age - delay) / recipe.seconds);
    // `OutBack` runs past 1 before it settles, so this dips below 0 and the node briefly outgrows
    // its full size.
    const float toGo = ratio < 1 ? 1 - Eased(recipe.ease, ratio) : 0;

    float factor = (1 + (recipe.fromScale - 1) * toGo) * (1 - squeeze);
    // Swells from 1 to 1 + pulse and back, with the peak 0.6 seconds into each beat.
    factor *= 1 + pulse * (1 - std::cos(2 * Pi * m_age / PulseSeconds)) / 2;
    if (m_sinceBump && (*m_sinceBump += Time::UnscaledDelta()) >= BumpSeconds) m_sinceBump.reset();
    if (m_sinceBump) factor *= 1 + BumpSwell * std::sin(Pi * *m_sinceBump / BumpSeconds);

    ApplyScale(factor);
    ApplyOffset(recipe.fromOffset * toGo + Vec2{0, bob * std::sin(2 * Pi * m_age / BobSeconds)});
    // Fully opaque halfway through: a `Pop` without delay by 0.12 of its 0.24 seconds.
    ApplyAlpha(Clamp01(ratio * 2));
}

void Motion::ApplyScale(float factor) {
    if (factor == 1 && m_factor == 1) return;
    // A scale other than the one last written here came from other code, and becomes the new rest
    // scale.
    const bool setElsewhere = node().LocalScale() != m_restScale * m_factor;
    if (setElsewhere) m_restScale = node().LocalScale();
    m_factor = factor;
    node().SetLocalScale(m_restScale * m_factor);
}

void Motion::ApplyOffset(Vec2 offset) {
    // Adds the difference alone, so going from -120 to -90 moves the node by 30 and keeps moves
    // made elsewhere.
    if (offset != m_offset) node().SetAnchoredPosition(node().AnchoredPosition() + offset - m_offset);
    m_offset = offset;
}

void Motion::ApplyAlpha(float alpha) {
    if (std::exchange(m_alpha, alpha) != alpha) node().GetOrAdd<Group>().alpha = alpha;
}

void Enter(Node& node, Entrance entrance, float delay) {
    node.GetOrAdd<Group>();
    Motion& motion = node.GetOrAdd<Motion>();
    motion.entrance = entrance;
    motion.delay = delay;
    motion.Replay();
}

void Stagger(Node& parent, Entrance entrance, float delay) {
    float wait = 0;
    for (Node* child : parent.Children()) {
        if (child->IsDoomed()) continue;
        Enter(*child, entrance, delay + wait);
        // Waits run 0, 0.04, 0.08 and so on; from the fourteenth child they stay at 0.5.
        wait = std::min(wait + StaggerSeconds, LongestStagger);
    }
}

void Pulse(Node& node, float amount) {
    node.GetOrAdd<Motion>().pulse = amount;
}

void Bob(Node& node, float points) {
    node.GetOrAdd<Motion>().bob = points;
}

void Bump(Node& node) {
    node.GetOrAdd<Motion>().Bump();
}

} // namespace QovGameLogic::kit
