#pragma once

#include "game/prelude.h"

#include "engine/ui/control.h"

namespace QovGameLogic {

/// Turns a model while the pointer is dragged across its rectangle.
class RotateOnDrag : public Control {
public:
    [[nodiscard]] bool WantsDrag(Vec2) const override { return true; }
    void OnDrag(const Drag& drag) override;

    /// Degrees a second, however fast the pointer moves.
    float Speed = 300;
    Ref<Node> Target;
    bool DragHorizontal = true;
    bool DragVertical = true;
    /// Gets each turn as Euler angles.
    std::function<void(Vec3)> OnRotateCallback;

private:
    void Turn(Vec3 axis, float movement);
};

} // namespace QovGameLogic
