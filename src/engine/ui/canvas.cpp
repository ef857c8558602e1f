/*
 * Sorts the canvases for drawing and fits nodes to the screen's present shape. FitAllToScreen
 * sizes the covering canvases to the safe area first, because each ScreenEdges then measures
 * itself against its parent's size.
 */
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

namespace {

void FitToSafeArea(Node& node) {
    const SafeInsets safe = ScreenShape::Safe();
    const Vec2 size = ScreenShape::Size() - Vec2{safe.left + safe.right, safe.top + safe.bottom};
    // With a width of 800 and a left inset of 40, the size is 760 and the centre lies at 40 + 380
    // = 420. The node keeps its depth.
    node.SetPlacement(Place::Centre(size.x, size.y));
    node.SetPosition({Vec2{safe.left, safe.bottom} + size / 2.0f, node.Position().z});
}

} // namespace

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : Instances<Canvas>::Active()) {
        if (canvas->coversScreen) FitToSafeArea(canvas->node());
    }
    for (ScreenEdges* edges : Instances<ScreenEdges>::Active()) edges->FitToScreen();
}

void ScreenEdges::FitToScreen() {
    Node& item = node();
    if (!item.Parent()) return;
    // Each fit starts from this first placement, so repeated calls don't add the insets up.
    if (!m_own) m_own = item.GetPlacement();
    const Vec2 room = item.Parent()->Size();
    const SafeInsets safe = ScreenShape::Safe();
    Placement placement = *m_own;
    // Example: a node filling a parent 760 wide, pivot 0.5, has low 0 and high 760. A left inset
    // of 40 adds 40 to its size and moves it by -20, so its left side goes to -40 and its right
    // side stays at 760.
    for (int axis = 0; axis < 2; ++axis) {
        // Where the sides lie in the parent, from its bottom left.
        const float length = room[axis] * (m_own->anchorMax[axis] - m_own->anchorMin[axis]) + m_own->size[axis];
        const float pivotPoint =
            room[axis] * glm::mix(m_own->anchorMin[axis], m_own->anchorMax[axis], m_own->pivot[axis]) +
            m_own->position[axis];
        const float low = pivotPoint - m_own->pivot[axis] * length, high = low + length;
        // A side this near the parent's edge, or beyond it, counts as lying on it.
        constexpr float Touching = 1;
        const float below = low <= Touching ? (axis == 0 ? safe.left : safe.bottom) : 0;
        const float above = high >= room[axis] - Touching ? (axis == 0 ? safe.right : safe.top) : 0;
        placement.size[axis] += below + above;
        placement.position[axis] += m_own->pivot[axis] * above - (1 - m_own->pivot[axis]) * below;
    }
    item.SetPlacement(placement);
}

Canvas& AddCanvas(Node& node, int order) {
    // Fitted at once, so the node has its size before the next FitAllToScreen.
    FitToSafeArea(node);
    Canvas& canvas = node.Add<Canvas>();
    canvas.order = order;
    canvas.coversScreen = true;
    return canvas;
}

} // namespace nd
