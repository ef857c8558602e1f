#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A handle that shakes to invite a drag along its bar, follows the finger, and springs back when let go.
class StallInputSlider : public Component {
public:
    static inline bool inputStarted = false;
    static inline const StartState inputStartedAtStart{inputStarted};

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Ref<Node> bar;
    Ref<Node> handle;
    /// 0.5 is the handle's place of rest.
    Curve handleShakeCurve{{0, 0.5f}, {0.2f, 1}, {0.5f, 0}, {0.8f, 1}, {1, 0.5f}};
    float shakeMagnetude = 10;
    float shakeDuration = 1;
    /// Seconds.
    float handleToCenterSpeed = 0.3f;

private:
    void MoveHandle(float x);

    float handleOriginalX = 0;
    Tween m_return;
};

} // namespace QovGameLogic
