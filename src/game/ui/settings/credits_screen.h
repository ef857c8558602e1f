#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Rolls the credits up through its node's rectangle.
class CreditsScreen : public Component {
public:
    /// For the scroll view's position: at the bottom, a repeating roll starts again.
    void CheckMovement(Vec2 position);

    void Start() override { Rewind(); }
    void Update() override;

    Ref<Node> content;
    /// Seconds before it starts to roll.
    float delay = 1.5f;
    /// Points a frame.
    float speed = 1.2f;
    bool repeat = false;

private:
    void Rewind();
    void Roll();
    void FadeCutLines();

    float timeCount = 0;
};

} // namespace QovGameLogic
