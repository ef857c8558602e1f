#pragma once

#include <functional>

#include "engine/paint/painter.h"
#include "engine/ui/graphic.h"

namespace nd {

/// Whatever a function paints, tinted by `color`. The function is called for every frame that is drawn.
class Drawing : public Graphic {
public:
    using Function = std::function<void(Painter&, Vec2 size)>;

    explicit Drawing(Function function = {}) : paint(std::move(function)) {}

    void Paint(Painter& painter, Vec2 size) override {
        if (!paint) return;
        painter.Save();
        painter.Tint(color);
        paint(painter, size);
        painter.Restore();
    }

    Function paint;
};

} // namespace nd
