#include "game/ui/effects/punch_behaviour.h"

namespace QovGameLogic {

void PunchBehaviour::Start() {
    if (Data.AnimationOnStart) DoPunch();
}

void PunchBehaviour::DoPunch() {
    // A node that is only just popping in has no scale yet.
    if (!m_myOriginalScale) m_myOriginalScale = node().LocalScale().x > 0 ? node().LocalScale() : Vec3{1};
    delayCallId.Cancel();
    if (Data.StartOnBegin) PunchOnce();
    delayCallId =
        Tween::Call(this, Data.TimeBetweenaAnimation, Bind(this, &PunchBehaviour::PunchOnce)).Repeat().Unscaled();
}

void PunchBehaviour::PunchOnce() {
    // Starting from the rest scale keeps an interrupted punch from leaving the node swollen.
    const auto swell = [this](float ratio) {
        node().SetLocalScale(LerpUnclamped(*m_myOriginalScale, Vec3{Data.OverShoot}, ratio));
    };
    scaleCallId.Cancel();
    scaleCallId = Tween::Ratio(this, Data.shakeTapButtonTime, swell).PingPong(Data.RepeatOnPingPong).Unscaled();
    Data.easing ? scaleCallId.With(*Data.easing) : scaleCallId.With(Data.shakeTapButtonCurve);
}

void PunchBehaviour::CancelPunch(bool backToOriginal) {
    if (!IsShaking()) return;
    delayCallId.Cancel();
    scaleCallId.Cancel();
    if (backToOriginal) node().SetLocalScale(*m_myOriginalScale);
}

} // namespace QovGameLogic
