#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/look_up.h"

namespace nd {

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = Instances<Canvas>::Active();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsEnabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return canvases;
}

Canvas& AddCanvas(Node& node, int order) {
    node.SetPlacement(Place::Centre(ScreenWidth, ScreenHeight));
    node.SetPosition({ScreenWidth / 2, ScreenHeight / 2, 0});
    Canvas& canvas = node.Add<Canvas>();
    canvas.order = order;
    return canvas;
}

} // namespace nd
