#pragma once

#include "game/prelude.h"

namespace nd {
class MeshRenderer;
}

namespace QovGameLogic {

/// Keeps a shadow on the floor under the ball. It fades with height, which helps to read the fall.
class BallShadow : public Component {
public:
    void Wake() override;
    void LateUpdate() override;

    /// The ball's model, whose size the shadow shares.
    Ref<Node> model;

private:
    Ref<MeshRenderer> m_shadow;
};

} // namespace QovGameLogic
