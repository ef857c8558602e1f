#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct PunchData {
    bool AnimationOnStart = true;
    /// Seconds each way.
    float shakeTapButtonTime = 0.2f;
    float OverShoot = 1.1f;
    /// Seconds from the start of one punch to the start of the next.
    float TimeBetweenaAnimation = 0.5f;
    int RepeatOnPingPong = 1;
    /// The first punch comes at once, not after the first interval.
    bool StartOnBegin = false;
    /// Unset takes the curve.
    std::optional<Ease> easing = Ease::InOutSine;
    Curve shakeTapButtonCurve;
};

/// Pulses its node to draw the eye, in unscaled time.
class PunchBehaviour : public Component {
public:
    explicit PunchBehaviour(PunchData data = {}) : Data{std::move(data)} {}

    void DoPunch();
    void CancelPunch(bool backToOriginal);
    [[nodiscard]] bool IsShaking() const { return delayCallId.IsRunning(); }

    void Start() override;

    PunchData Data;

private:
    void PunchOnce();

    Tween delayCallId, scaleCallId;
    std::optional<Vec3> m_myOriginalScale;
};

} // namespace QovGameLogic
