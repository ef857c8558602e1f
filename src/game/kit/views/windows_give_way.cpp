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

void ScrollClearOfStrips(ScrollView& list, const Node& target) {
    list.ScrollTo(target);
    if (!list.content || !target.IsInside(*list.content)) return;
    // Below a strip that stands over the list's top, else at the top of the list, which may have given way to it.
    const Bounds2 view = list.node().WorldBounds();
    const float top = StripsBottom(list.node()).value_or(view.max.y + Gap) - Gap;

    // In the list's own points, which the scrolling counts in.
    const auto height = [&list](float worldY) { return list.node().ToLocal(Vec3{0, worldY, 0}).y; };
    const float bandTop = height(top), listBottom = height(view.min.y);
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
