#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Pops its node in after a delay.
class HUDAnimationController : public Component {
public:
    void Wake() override;
    void Start() override;

    float animTime = 0.4f;
    float delayTime = 0.8f;
    float initialScale = 0.8f;

private:
    std::optional<Vec3> _finalScale;
};

} // namespace QovGameLogic
