#pragma once

#include "game/prelude.h"

#include <optional>

namespace QovGameLogic {

class BallBehaviour;

/// Between the camera and its rig: backs away and rises just enough to keep a high ball in the picture,
/// and makes room under the star for the stall bar.
class CameraFraming : public Component {
public:
    void LateUpdate() override;

private:
    Vec3 HighestAhead(const BallBehaviour& ball);

    /// In metres.
    float m_retreat = 0;
    std::optional<Vec3> m_lastBall;
};

} // namespace QovGameLogic
