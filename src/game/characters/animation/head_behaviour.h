#pragma once

#include "game/prelude.h"

#include <memory>

namespace QovGameLogic {

struct MovementData;

/// Turns a head bone part of the way towards the ball, on top of whatever the clips did.
class HeadBehaviour : public Component {
public:
    // Shared by all heads.
    static inline bool followTarget = false;
    static inline const StartState followTargetAtStart{followTarget};
    /// How quickly the turn comes and goes, per second.
    static inline float headSpeed = 10;
    static inline const StartState headSpeedAtStart{headSpeed};
    static void SetFollowWithTime(bool isToFollow, float transitionTime);

    Ref<Node> target;
    /// Is turned to face the target. Its parent is a sibling of the head, with the axes that the angles are meant in:
    /// x along the nose, y up.
    Ref<Node> helper;
    /// Straightens the neck of a model that was built leaning.
    bool isHead = false;
    /// Follows by `fixedInfluence` x `influencePercentage` instead of by half.
    bool isCorrection = false;
    float fixedInfluence = 0;
    float influencePercentage = 0.5f;
    /// Degrees.
    float zRotationCorrection = -90;

    /// How far the head is turned towards the goal, from 0 to 1.
    float influence = 0;
    /// The goal's angles in this frame.
    Vec3 finalRotation{0};

    void Start() override;
    void LateUpdate() override;

private:
    void CorrectNeck();
    void UpdateInfluence();
    void AimAtTarget();

    float newInfluence = 0;
    bool oldFollowTarget = false;
    Vec3 lastFinalAngle{0};
    /// The match's movement at the start. For a header the head must stay as keyed.
    std::shared_ptr<MovementData> m_movementDataCached;
};

} // namespace QovGameLogic
