#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Carries cards round a tilted ring, the nearer ones larger and in front.
class CardCarousel : public Component {
public:
    static constexpr float IdleSpeed = 14;

    void LateUpdate() override;

    /// Degrees a second.
    float speed = IdleSpeed;
    Vec2 radii{0};
    std::vector<Ref<Node>> cards;

private:
    float m_turn = 0;
};

} // namespace QovGameLogic
