#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Turns the children "shine1" and "shine2" against each other, or else its own node.
class ShineEffectController : public Component {
public:
    void Start() override {
        shine1 = isSelf ? &node() : node().FindChild("shine1");
        shine2 = isSelf ? nullptr : node().FindChild("shine2");
    }
    void Update() override {
        const Vec3 turn{0, 0, rotationSpeed * Time::Delta()};
        if (shine1) shine1->Rotate(-turn);
        if (shine2) shine2->Rotate(turn);
    }

    /// Degrees a second.
    float rotationSpeed = 8;
    bool isSelf = false;
    Ref<Node> shine1, shine2;
};

} // namespace QovGameLogic
