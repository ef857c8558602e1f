#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"
#include "game/match/match_types.h"

namespace QovGameLogic {

struct MovementData;

/// Shows where the ball will meet the star, and what kind of movement waits there.
class TapMarker : public Graphic {
public:
    static Node& Create(Node& canvas, const MovementData& movement, Node* bodyPart);

    void Update() override { m_age += Time::Delta(); }
    void Paint(Painter& painter, Vec2 size) override;

private:
    Ref<Node> m_bodyPart;
    MovementType m_type = MovementType::Juggle;
    float m_scale = 1;
    float m_age = 0;
};

} // namespace QovGameLogic
