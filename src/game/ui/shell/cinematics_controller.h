#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
} // namespace nd

namespace QovGameLogic {

/// Leaves a cinematic at its end, or earlier through a skip button that appears after a while.
class CinematicsController : public Component {
public:
    void OnClickSkip();
    void OnFinishAnimation();
    void Start() override;

    std::string NextScene;
    Ref<Button> skip;
    float skiptime = 2;

private:
    bool buttonActive = false;
};

} // namespace QovGameLogic
