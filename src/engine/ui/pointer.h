#pragma once

#include <vector>

#include "engine/ui/control.h"

/// Routes the pointer to the controls of all canvases, before the frame's updates.
namespace nd::Pointer {

/// Every node that catches touches at a screen point, topmost first.
[[nodiscard]] std::vector<Node*> AllAt(Vec2 point);
[[nodiscard]] Node* TopAt(Vec2 point);
/// The control that a tap there would go to.
[[nodiscard]] Control* ClickTargetAt(Vec2 point);

[[nodiscard]] Control* Pressed();
/// The control that took the latest press; null after a press anywhere else.
[[nodiscard]] Control* Selected();
void Select(Control* control);

/// Called by the frame.
void Dispatch();

} // namespace nd::Pointer
