/*
 * Turns a model in steps sized by Speed and frame time; the drag gives only the direction.
 */
#include "game/ui/decor/rotate_on_drag.h"

namespace QovGameLogic {

void RotateOnDrag::OnDrag(const Drag& drag) {
    if (DragHorizontal) Turn({0, 1, 0}, drag.delta.x);
    if (DragVertical) Turn({1, 0, 0}, drag.delta.y);
}

void RotateOnDrag::Turn(Vec3 axis, float movement) {
    if (movement == 0) return;
    // At Speed 300 and a 0.02 s frame, a positive movement turns by -6 degrees.
    const Vec3 turn = axis * (movement > 0 ? -Speed : Speed) * Time::Delta();
    if (Target) Target->SetEuler(Target->Euler() + turn);
    if (OnRotateCallback) OnRotateCallback(turn);
}

} // namespace QovGameLogic
