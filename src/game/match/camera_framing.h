#pragma once

#include "game/prelude.h"

#include <optional>

namespace QovGameLogic {

class BallBehaviour;

/// Between the camera and its rig: backs away and rises just enough to keep a high ball in the picture,
/// and makes room under the star for the stall bar. In a champions' challenge, whose screen has no strip of cards at
/// its foot, it keeps the star as large as the screen's shape and the ball let it. In a mini-game it backs away from
/// the star just enough for a narrow screen to show its widest stall whole.
class CameraFraming : public Component {
public:
    void LateUpdate() override;

private:
    Vec3 HighestAhead(const BallBehaviour& ball);
    Vec3 CrestAhead(const BallBehaviour& ball);

    /// In metres.
    float m_retreat = 0;
    /// The height of the highest ring lately framed in a champions' challenge, coming down as the camera returns.
    float m_heldHeight = 0;
    /// How far in front of the star it stood lately in a champions' challenge to show whole the ring round a ball
    /// played out to the side, in metres, coming down as the camera returns.
    float m_heldSideways = 0;
    std::optional<Vec3> m_lastBall;
};

} // namespace QovGameLogic
