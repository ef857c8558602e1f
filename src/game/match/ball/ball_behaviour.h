#pragma once

#include "game/prelude.h"

#include "game/match/rules/timing_windows.h"

namespace nd {
class Material;
class RigidBody;
class SphereTrigger;
} // namespace nd

namespace QovGameLogic {

class BallFeedback;
class BallTrail;

/// The ball. It flies from limb to limb, counts down the time until it arrives, and turns that countdown into the
/// grade of a tap. Outside a match it is inert.
class BallBehaviour : public Component, public TimingWindows {
public:
    static constexpr float Radius = 0.105f;

    /// Adds the ball, tagged "Ball", as it stands in a menu. The match scene then gives it its physics and markers.
    static BallBehaviour& Create(Node& parent);
    /// Null in a scene without a ball.
    static BallBehaviour* instance();
    static void SetVisible(bool visible);

    /// The grade of a tap at this moment; never `NoInput`.
    [[nodiscard]] BallHitRange getHitRange() const { return GradeAt(timeLeftToEndpoint); }
    [[nodiscard]] bool IsValidHit() const { return IsSuccess(getHitRange()); }
    [[nodiscard]] Vec3 Position() const { return node().Position(); }
    [[nodiscard]] bool IsTouchingFloor() const;
    /// It is held where it is, as in a stall or a swipe.
    [[nodiscard]] bool isStopped() const;
    /// The top of the present throw.
    [[nodiscard]] Vec3 Apex() const;

    /// Ignored while the last throw is still on its way. `speed` scales gravity.
    void Throw(Vec3 startPos, Vec3 endPos, float height, float speed);
    /// Also stores the flight's times and starts the countdown.
    Vec3 findInitialVelocity(Vec3 start, Vec3 finalPosition, float maxHeightOffset, float rangeOffset);
    void StopBall();
    /// Lets it fall freely.
    void RestartBall();
    void Shove(Vec3 force);
    /// Puts it where a star's clip has it.
    void Carry(Vec3 position, Quat rotation);
    /// Slides a stopped ball to a point.
    void GlideTo(Vec3 target, float seconds);
    void EnableTriggers(bool enabled);

    /// Draws the next kick-off, and takes its point on the star as `startPosition`.
    void SetRandomKickoff();
    /// Lays it at `startPosition`, ready for a kick-off.
    void RestAtKickoff();
    /// Ends the flight, and after a moment lays the ball ready and kicks off again.
    void ResetBall(bool finishingGame);

    void Wake() override;
    void Update() override;

    /// The target of the throw, and the middle of its arc.
    Ref<Node> endObj;
    Ref<SphereTrigger> heightObj;
    Ref<RigidBody> _physics;
    Ref<BallFeedback> ballFeedback;
    Ref<BallTrail> ballTrail;

    /// The unit of throw heights, in metres.
    float size = protocol::BallSize;
    Vec3 startPosition{0};

    /// It rests at the kick-off point.
    bool isReadToStart = true;
    /// The kick-off has been given.
    bool hasBeenKicked = false;
    /// It is on its way to a movement.
    bool ballThrown = false;
    /// It has reached the top of its arc. Taps count only from then on.
    bool goingDown = false;
    bool isInRange = false;
    bool onGround = false;
    bool canThrow = true;
    bool pauseTimeLeftToEndpoint = false;

    // The present throw, in seconds.
    float timeToMax = 0;
    float fallingTime = 0;
    float totalFlightTime = 0;
    /// Goes on below zero.
    float timeLeftToEndpoint = 0;

private:
    void CountDown();
    void WatchApex();
    void CheckGroundHit();
    void Anticipate(float flightTime);
    void GlowRim(float fromPower, float toPower, float seconds);
    Routine ResetBallPosition(bool finishingGame);
    Routine Glide(Vec3 target, float seconds);

    Ref<Node> m_model;
    std::shared_ptr<Material> m_material;
    Tween m_rimGlow;
    RoutineHandle m_glide;
    /// Only a thrown ball has an apex: one that a star carries through the old marker has none.
    bool m_inFlight = false;
    bool m_isReseting = false;
    bool m_hidden = false;
};

} // namespace QovGameLogic
