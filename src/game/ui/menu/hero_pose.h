#pragma once

#include "game/prelude.h"

namespace nd {
class Animator;
} // namespace nd

namespace QovGameLogic {

/// Keeps the menu's character standing with a foot on the ball, and brings it back there after a celebration.
class HeroPose : public Component {
public:
    HeroPose(Node& character, Node& ball);

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Animator> m_animator;
    /// Where the character's clip wants the ball.
    Ref<Node> m_ballPoint;
    Ref<Node> m_ball;
};

} // namespace QovGameLogic
