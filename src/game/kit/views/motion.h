#pragma once

#include "game/prelude.h"

#include "engine/tween/ease.h"

namespace QovGameLogic::kit {

enum class Entrance {
    None,
    Fade,
    /// Grows from 80% as it fades in, as a modal does.
    Pop,
    /// Springs up from nothing, as a star or a prize does.
    Burst,
    /// These three move the node, so they are not for the child of a layout.
    Slide,
    Rise,
    Drop,
};

/// The kit's movements of one node. They run on real time and are no tweens, so neither a pause nor the cancelling of
/// all tweens can leave a node half shown. They lie on top of whatever scale and position other code gives it.
class Motion : public Component {
public:
    void OnEnable() override { Replay(); }
    void OnDisable() override;
    void LateUpdate() override;

    /// Plays the entrance from its start.
    void Replay();
    /// One quick swell, for a value that has just changed.
    void Bump() { m_sinceBump = 0; }
    /// Whether its entrance still plays: it is drawn smaller, moved or faded for a moment.
    [[nodiscard]] bool IsEntering() const;

    /// Plays each time the node becomes active.
    Entrance entrance = Entrance::None;
    float delay = 0;
    /// How much it swells and how many points it floats, without end.
    float pulse = 0, bob = 0;
    /// The share of its size that a pressed node gives up.
    float squeeze = 0;

private:
    void ApplyScale(float factor);
    void ApplyOffset(Vec2 offset);
    void ApplyAlpha(float alpha);

    float m_age = 0;
    std::optional<float> m_sinceBump;
    float m_factor = 1, m_alpha = 1;
    Vec2 m_offset{0};
    Vec3 m_restScale{1};
};

/// Makes the node come in that way now, and each time it becomes active.
void Enter(Node& node, Entrance entrance = Entrance::Pop, float delay = 0);
/// The same for each of the node's present children, one shortly after another.
void Stagger(Node& parent, Entrance entrance = Entrance::Pop, float delay = 0);
/// The slow beat of the main action. An amount of 0 stops it.
void Pulse(Node& node, float amount = 0.03f);
void Bob(Node& node, float points = 12);
void Bump(Node& node);

} // namespace QovGameLogic::kit
