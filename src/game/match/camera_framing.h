#pragma once

#include "game/prelude.h"

#include <optional>

namespace nd {
class Camera;
}

namespace QovGameLogic {

class BallBehaviour;

/// Between the camera and its rig: backs away and rises just enough to keep a high ball in the picture,
/// and makes room under the star for the stall bar. In a champions' challenge, whose screen has no strip of cards at
/// its foot, it keeps the star as large as the screen's shape and the ball let it. In a mini-game it backs away from
/// the star just enough for a narrow screen to show its widest stall whole, and for the burst of a scoring touch round
/// the ball to keep under the score; in the technique mini-game, whose HUD stands at both sides, further off and across
/// as little as keeps the star's spread hands between the combo bar and the gauge.
class CameraFraming : public Component {
public:
    void LateUpdate() override;
    /// Whether it is still on its way to the place that it last took aim at, as after the results' camera backs away.
    [[nodiscard]] bool IsSettling() const;

private:
    Vec3 HighestAhead(const BallBehaviour& ball);
    Vec3 CrestAhead(const BallBehaviour& ball);
    /// Takes in the points of the star that now show further left or right than those held.
    void HoldSpread(const Node& star, const Camera& camera);
    /// In the technique mini-game, whose HUD stands at both sides of the screen: `goal`, moved as little as keeps the
    /// star's widest spread yet seen between the combo bar and the gauge.
    /// `halfHeight` is the tangent of half the camera's view upright, as it sees on this screen.
    Vec3 KeepSpreadInRoom(Vec3 goal, const Camera& camera, float halfHeight);
    /// In a mini-game: `goal`, backed away along the line through the star's feet as far as keeps a grade's burst round
    /// the ball, at the highest that the ball has stood yet, under the score and its combo tag.
    Vec3 KeepBurstsUnderTheScore(Vec3 goal, const Camera& camera, float halfHeight);
    /// In a match's stall: `goal`, backed away along the line through the star's feet as far as lets a Perfect burst
    /// round the ball on the star keep most of its reach under the score and its combo tag.
    Vec3 KeepStallBurstRoom(Vec3 goal, const Camera& camera);

    /// In metres.
    float m_retreat = 0;
    /// How far it stood from the place that it took aim at after its last step, in metres.
    float m_offGoal = 0;
    /// The height of the highest ring lately framed in a champions' challenge, coming down as the camera returns.
    float m_heldHeight = 0;
    /// How far in front of the star it stood lately in a champions' challenge to show whole the ring round a ball
    /// played out to the side, in metres, coming down as the camera returns.
    float m_heldSideways = 0;
    std::optional<Vec3> m_lastBall;
    /// In the technique mini-game: the points of the star, in its own frame, that have shown furthest to the left and
    /// to the right since it began.
    std::optional<Vec3> m_leftmost, m_rightmost;
    /// In a mini-game: the highest that the ball has stood since it began, in the star's own frame.
    std::optional<Vec3> m_highestBall;
};

} // namespace QovGameLogic
