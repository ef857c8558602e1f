#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/screen_shape.h"
#include "engine/scene/look_up.h"

namespace nd {

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = Instances<Canvas>::Active();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsEnabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return canvases;
}

void Canvas::FitAllToScreen() {
    const Vec2 size = ScreenShape::Size();
    for (Canvas* canvas : Instances<Canvas>::Active()) {
        if (!canvas->coversScreen) continue;
        Node& node = canvas->node();
        node.SetPlacement(Place::Centre(size.x, size.y));
        node.SetPosition({size / 2.0f, node.Position().z});
    }
}

Canvas& AddCanvas(Node& node, int order) {
    const Vec2 size = ScreenShape::Size();
    node.SetPlacement(Place::Centre(size.x, size.y));
    node.SetPosition({size / 2.0f, 0});
    Canvas& canvas = node.Add<Canvas>();
    canvas.order = order;
    canvas.coversScreen = true;
    return canvas;
}

} // namespace nd
