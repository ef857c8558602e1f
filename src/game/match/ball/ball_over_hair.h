#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// On the ball's model. The clips rest the ball on the skull, where tall hair or a hat would swallow it, so above the
/// head the model slides along the line of sight: it keeps its place in the picture and is drawn in front of them.
class BallOverHair : public Component {
public:
    void LateUpdate() override;
};

} // namespace QovGameLogic
