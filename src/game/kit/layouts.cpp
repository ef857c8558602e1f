/*
 * Adds the containers that arrange a screen's nodes: stacks, grids and scrolling lists. `Row` and
 * `Column` share `Stack`, and the two scrolling functions share `Scroller`, then give its content
 * a layout whose length follows the items. Whether the parent has a layout when a container is
 * added decides the size of one left without a place.
 */
#include "game/kit/layouts.h"

#include <algorithm>

#include "engine/ui/clip.h"
#include "game/kit/views/list_gives_way.h"
#include "game/kit/views/shows_more_below.h"
#include "game/kit/views/shows_more_beside.h"

namespace QovGameLogic::kit {
namespace {

constexpr float NestedRowHeight = 120;

// A stack without a place that sits in a layout counts as nested: it takes the parent's width and
// a height of 120, and a nested column then follows its children's height instead. A given place
// switches all of this off.
Node& Stack(Node& parent, const StackDesc& desc, Axis axis) {
    const bool nested = !desc.place && parent.Get<Layout>();
    const bool vertical = axis == Axis::Vertical;
    Node& stack =
        parent.AddChild(desc.name, desc.place.value_or(nested ? FullWidth(parent, NestedRowHeight) : Place::Fill()));
    const Justify along = desc.along.value_or(vertical ? Justify::Start : Justify::Centre);
    const bool fits = desc.fitsContent || (nested && vertical);
    // Pinned by its top edge, the stack grows downwards as children are added, rather than both
    // ways from its middle.
    if (fits && vertical) stack.SetPlacement(stack.GetPlacement().Pivot(0.5f, 1));
    stack.Add<StackLayout>(StackStyle{axis, desc.spacing, desc.padding, along, desc.across, fits, desc.narrows});
    return stack;
}

// The window clips and the content moves within it. The content is stretched across the window and
// pinned at its start, the top or the left, and gets its length from the layout that the caller
// adds.
ScrollParts Scroller(Node& parent, const std::string& name, const Where& place, Axis axis) {
    Node& window = parent.AddChild(name, place.value_or(Place::Fill()));
    window.Add<Clip>();
    ScrollView& view = window.Add<ScrollView>();
    view.vertical = axis == Axis::Vertical;
    view.horizontal = !view.vertical;
    if (view.vertical) window.Add<ListGivesWay>();
    const Placement alongTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    const Placement alongLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    Node& content = window.AddChild("Content", view.vertical ? alongTop : alongLeft);
    view.content = content;
    return {view, content};
}

GridStyle StyleOf(const GridDesc& desc) {
    return {.cellSize = desc.cell,
            .spacing = desc.spacing,
            .padding = desc.padding,
            .columns = desc.columns,
            .centresShortRow = desc.centresShortRow};
}

} // namespace

// Measures the parent once, so the result does not follow a later change of its width. A stack
// 1000 wide with padding of 20 on both sides gives 960; other layouts' padding is not taken off.
Placement FullWidth(const Node& parent, float height) {
    const StackLayout* const stack = parent.Get<StackLayout>();
    return Place::Size(parent.Size().x - (stack ? stack->style.padding.Total().x : 0), height);
}

Node& Row(Node& parent, const StackDesc& desc) {
    return Stack(parent, desc, Axis::Horizontal);
}

Node& Column(Node& parent, const StackDesc& desc) {
    return Stack(parent, desc, Axis::Vertical);
}

// The length is given both ways, so that one spacer serves rows and columns alike.
Node& Spacer(Node& stack, float length) {
    Node& spacer = stack.AddChild("Spacer", Place::Size(length, length));
    return length > 0 ? spacer : Flexible(spacer);
}

Node& Flexible(Node& item, float share) {
    item.GetOrAdd<LayoutItem>().flex = share;
    // Fitting the width to the content would work against the share of the row handed out by the
    // stack.
    if (FitToContent* const fit = item.Get<FitToContent>()) fit->width = false;
    return item;
}

Node& Floating(Node& item) {
    item.GetOrAdd<LayoutItem>().ignored = true;
    return item;
}

Node& Grid(Node& parent, const GridDesc& desc) {
    const Placement natural = parent.Get<Layout>() ? FullWidth(parent, 0) : Place::TopBand(0, 0);
    Node& grid = parent.AddChild(desc.name, desc.place.value_or(natural).Pivot(0.5f, 1));
    grid.Add<GridLayout>(StyleOf(desc));
    return grid;
}

ScrollParts ScrollList(Node& parent, const ScrollDesc& desc) {
    const ScrollParts parts = Scroller(parent, desc.name, desc.place, desc.axis);
    const Justify across = desc.axis == Axis::Vertical ? Justify::Stretch : Justify::Centre;
    const bool moreBelow = desc.showsMoreBelow && desc.axis == Axis::Vertical;
    Padding padding = desc.padding;
    // Keeps the larger of the two, so a list with ample padding already is not pushed in further.
    if (moreBelow) padding.right = std::max(padding.right, ShowsMoreBelow::Room);
    parts.content.Add<StackLayout>(StackStyle{desc.axis, desc.spacing, padding, Justify::Start, across, true});
    // Put on the window, not on the content, so that it does not scroll away with the items.
    if (moreBelow) parts.view.node().Add<ShowsMoreBelow>();
    if (desc.showsMoreBeside && desc.axis == Axis::Horizontal) parts.view.node().Add<ShowsMoreBeside>();
    return parts;
}

ScrollParts ScrollGrid(Node& parent, const GridDesc& desc) {
    const ScrollParts parts = Scroller(parent, desc.name, desc.place, Axis::Vertical);
    parts.content.Add<GridLayout>(StyleOf(desc));
    return parts;
}

} // namespace QovGameLogic::kit
