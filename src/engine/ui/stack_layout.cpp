/*
 * Sizes the items, derives the spacing and total length from those sizes, then moves a cursor
 * along the main axis to place each item. The order matters, since every later step reads the
 * sizes that SizeItems leaves behind. Axes serve as Vec2 indices, 0 across and 1 down, so the same
 * code makes rows and columns.
 */
#include "engine/ui/stack_layout.h"

#include <algorithm>

namespace nd {

void StackLayout::Arrange() {
    const int main = Main(), cross = 1 - main;
    const std::vector<Node*> items = Items();
    SizeItems(items);

    const float spacing = Spacing(items);
    float length = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    for (const Node* item : items) length += item->Size()[main] + After(*item);
    // This must come before Room() is read below, or the lead would be worked out from the old
    // length.
    if (style.fitsContent) Resize(node(), main, length + style.padding.Total()[main]);

    const Vec2 room = Room();
    float cursor = Lead(style.along, room[main] - length);
    for (Node* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner{style.padding.left, style.padding.top};
        corner[main] += cursor;
        corner[cross] += Lead(style.across, room[cross] - size[cross]);
        Put(*item, corner, size);
        cursor += size[main] + After(*item) + spacing;
    }
}

float StackLayout::FlexOf(const Node& item) const {
    // Here the length follows from the items, so there is no spare length to share among them.
    if (style.fitsContent) return 0;
    const LayoutItem* const wishes = item.Get<LayoutItem>();
    if (wishes && wishes->flex > 0) return wishes->flex;
    return style.along == Justify::Stretch ? 1 : 0;
}

float StackLayout::Gaps(const std::vector<Node*>& items) const {
    float gaps = items.empty() ? 0 : style.spacing * static_cast<float>(items.size() - 1);
    for (const Node* item : items) gaps += After(*item);
    return gaps;
}

float StackLayout::After(const Node& item) {
    const LayoutItem* const wishes = item.Get<LayoutItem>();
    return wishes ? wishes->after : 0;
}

float StackLayout::Spacing(const std::vector<Node*>& items) const {
    if (!style.narrows || items.size() < 2) return style.spacing;
    float taken = 0;
    for (const Node* item : items) taken += item->Size()[Main()] + After(*item);
    // With room 200, three items that take 180 and a style spacing of 16, this gives 20 / 2 = 10.
    // Items that take more than the room get 0 and overflow.
    return std::clamp((Room()[Main()] - taken) / static_cast<float>(items.size() - 1), 0.0f, style.spacing);
}

void StackLayout::SizeItems(const std::vector<Node*>& items) const {
    const int main = Main(), cross = 1 - main;
    const Vec2 room = Room();
    float spare = room[main] - Gaps(items), totalFlex = 0;
    for (Node* item : items) {
        // The cross size is set before the item's own layouts run, because a FitToContent may
        // derive its height from that width. The main size is read after both.
        if (style.across == Justify::Stretch) Resize(*item, cross, room[cross]);
        ArrangeOwn(*item);
        const float flex = FlexOf(*item);
        totalFlex += flex;
        if (flex == 0) spare -= item->Size()[main];
    }
    if (totalFlex == 0) return;
    for (Node* item : items) {
        // With room 300, spacing 10, a fixed item of 80 and flexes of 1 and 3, the spare 200 is
        // split into 50 and 150.
        if (const float flex = FlexOf(*item); flex > 0) Resize(*item, main, std::max(0.0f, spare) * flex / totalFlex);
    }
}

void StackLayout::Resize(Node& item, int axis, float length) {
    Vec2 size = item.Size();
    if (std::exchange(size[axis], length) != length) item.SetSize(size);
}

} // namespace nd
