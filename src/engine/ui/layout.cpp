/*
 * Runs layouts, for one subtree on demand or for all active ones in the frame pass, and gives
 * derived layouts the steps they share for choosing and placing children. The frame pass fits the
 * canvases to the screen first, because layouts read node sizes.
 */
#include "engine/ui/layout.h"

#include "engine/scene/look_up.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace nd {

void Layout::ArrangeNow(Node& root) {
    for (Layout* layout : root.GetAllInChildren<Layout>()) {
        if (layout->IsEnabled()) layout->Arrange();
    }
}

void Layout::ArrangeAll() {
    Canvas::FitAllToScreen();
    for (Layout* layout : Instances<Layout>::Active()) {
        if (layout->IsEnabled()) Contain(layout, [layout] { layout->Arrange(); });
    }
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    for (Node* child : node().Children()) {
        const LayoutItem* const item = child->Get<LayoutItem>();
        if (child->IsActive() && !child->IsDoomed() && !(item && item->ignored)) items.push_back(child);
    }
    return items;
}

void Layout::ArrangeOwn(Node& item) {
    for (Component* component : item.Components()) {
        auto* const layout = dynamic_cast<Layout*>(component);
        if (layout && layout->IsEnabled()) layout->Arrange();
    }
}

void Layout::Put(Node& item, Vec2 corner, Vec2 size) {
    const Vec2 pivot = item.GetPlacement().pivot;
    // The pivot is read beforehand and handed to the new placement, which would otherwise lose it.
    item.SetPlacement(Place::TopLeft(corner.x, corner.y, size.x, size.y).Pivot(pivot.x, pivot.y));
}

float Layout::Lead(Justify justify, float spare) {
    // With 30 spare, Centre gives 15, End 30, and Start and Stretch 0. Negative spare moves the
    // content out before the start.
    return justify == Justify::Centre ? spare / 2 : (justify == Justify::End ? spare : 0);
}

void FitToContent::Arrange() {
    Graphic* const graphic = node().Get<Graphic>();
    if (!graphic) return;
    const Vec2 size = node().Size();
    // A fitted width asks with 0; otherwise the present width is passed, so the height is the one
    // wanted at that width.
    const Vec2 wanted = graphic->PreferredSize(width ? 0 : size.x) + margin;
    node().SetSize({width ? wanted.x : size.x, height ? wanted.y : size.y});
}

} // namespace nd
