#pragma once

#include "engine/ui/control.h"

namespace nd {

/// Reports the drags that begin in its rectangle.
class DragArea : public Control {
public:
    [[nodiscard]] bool WantsDrag(Vec2) const override { return true; }
    void OnDragBegin(const Drag& drag) override { onBegin(drag); }
    void OnDrag(const Drag& drag) override { onDrag(drag); }
    void OnDragEnd(const Drag& drag) override { onEnd(drag); }

    Event<const Drag&> onBegin, onDrag, onEnd;
};

} // namespace nd
