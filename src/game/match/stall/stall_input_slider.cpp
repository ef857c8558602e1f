#include "game/match/stall/stall_input_slider.h"

namespace QovGameLogic {

void StallInputSlider::MoveHandle(float x) {
    handle->SetPosition({x, handle->Position().y, 0});
}

void StallInputSlider::OnEnable() {
    handleOriginalX = handle->Position().x;
    Tween::Value(this, -shakeMagnetude, shakeMagnetude, shakeDuration,
                 [this](float offset) {
                     if (!inputStarted) MoveHandle(handleOriginalX + offset);
                 })
        .With(handleShakeCurve)
        .Unscaled();
}

void StallInputSlider::Update() {
    if (!Input::PointerHeld()) {
        if (!std::exchange(inputStarted, false)) return;
        m_return = Tween::Value(this, handle->Position().x, handleOriginalX, handleToCenterSpeed,
                                [this](float x) { MoveHandle(x); });
        return;
    }
    m_return.Cancel();
    const Vec2 finger = Input::PointerPosition();
    const Bounds2 limits = bar->WorldBounds();
    if (!inputStarted) {
        // Where the press began: on a busy phone the first frame to see a quick drag may find the finger already past
        // the groove's end.
        inputStarted = limits.Contains(Input::PressPosition());
    } else if (finger.x > limits.min.x && finger.x < limits.max.x) {
        MoveHandle(finger.x);
    }
}

void StallInputSlider::OnDisable() {
    inputStarted = false;
    Tween::CancelOn(this);
    MoveHandle(handleOriginalX);
}

} // namespace QovGameLogic
