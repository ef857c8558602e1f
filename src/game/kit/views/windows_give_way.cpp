#include "game/kit/views/windows_give_way.h"

#include "engine/ui/scroll_view.h"

namespace QovGameLogic::kit {
namespace {

/// Between a strip and what comes into view below it, and between the target and the list's bottom.
constexpr float Gap = 24;

/// A strip's bottom, as laid out and untouched by the scale of its entrance.
float LaidOutBottom(const Node& strip) {
    return strip.ToWorld(Vec3{0}).y - strip.Size().y / 2;
}

/// The lowest bottom of the strips that stand over the list's top part, in the world's points; none without one.
std::optional<float> StripsBottom(const Node& list) {
    const Bounds2 view = list.WorldBounds();
    std::optional<float> bottom;
    for (const WindowsGiveWay* mark : Instances<WindowsGiveWay>::Active()) {
        const Bounds2 strip = mark->node().WorldBounds();
        const float stripBottom = LaidOutBottom(mark->node());
        const bool across = strip.min.x < view.max.x && strip.max.x > view.min.x;
        const bool overTop = stripBottom < view.max.y && stripBottom > view.Centre().y;
        if (across && overTop) bottom = std::min(bottom.value_or(stripBottom), stripBottom);
    }
    return bottom;
}

/// The highest top of the strips that stand over the list's lower part, as the coach who leans out over it does, in
/// the world's points; none without one.
std::optional<float> StripsTop(const Node& list) {
    const Bounds2 view = list.WorldBounds();
    std::optional<float> top;
    for (const WindowsGiveWay* mark : Instances<WindowsGiveWay>::Active()) {
        const Bounds2 strip = mark->node().WorldBounds();
        const float stripTop = LaidOutBottom(mark->node()) + mark->node().Size().y;
        const bool across = strip.min.x < view.max.x && strip.max.x > view.min.x;
        const bool overBottom = mark->node().ToWorld(Vec3{0}).y < view.Centre().y && stripTop > view.min.y;
        if (across && overBottom) top = std::max(top.value_or(stripTop), stripTop);
    }
    return top;
}

/// The part of the list's content that holds the node, and the shown part before it.
std::pair<const Node*, const Node*> PartAndOneBefore(const Node& content, const Node& target) {
    const Node* part = &target;
    while (part->Parent() && part->Parent() != &content) part = part->Parent();
    const Node* before = nullptr;
    for (const Node* child : content.Children()) {
        if (child == part) break;
        if (child->IsActive()) before = child;
    }
    return {part, before};
}

} // namespace

Bounds2 InSightBetweenStrips(const Node& list) {
    const Bounds2 view = list.WorldBounds();
    const float top = std::min(view.max.y, StripsBottom(list).value_or(view.max.y + Gap) - Gap);
    const float bottom = std::max(view.min.y, StripsTop(list).value_or(view.min.y));
    return {{view.min.x, bottom}, {view.max.x, std::max(top, bottom)}};
}

void ScrollClearOfStrips(ScrollView& list, const Node& target) {
    list.ScrollTo(target);
    if (!list.content || !target.IsInside(*list.content)) return;
    // Below a strip that stands over the list's top, else at the top of the list, which may have given way to it; and
    // above a strip that stands over its lower part, else above its bottom: what the list goes on to show under a
    // strip is not in sight.
    const Bounds2 sight = InSightBetweenStrips(list.node());

    // In the list's own points, which the scrolling counts in.
    const auto height = [&list](float worldY) { return list.node().ToLocal(Vec3{0, worldY, 0}).y; };
    const float bandTop = height(sight.max.y), listBottom = height(sight.min.y);
    const float targetBottom = height(target.WorldBounds().min.y);
    const auto [part, before] = PartAndOneBefore(*list.content, target);
    // How far the content must rise to bring a node's top to the band's top, and whether the target then still shows.
    const auto rise = [&](const Node& first) { return bandTop - height(first.WorldBounds().max.y); };
    const auto keepsTarget = [&](float up) { return targetBottom + up >= listBottom + Gap; };

    float up = rise(target);
    for (const Node* first : {before, part}) {
        if (first && keepsTarget(rise(*first))) {
            up = rise(*first);
            break;
        }
    }
    list.ScrollBy({0, up});
}

} // namespace QovGameLogic::kit
