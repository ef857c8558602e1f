/*
 * Arrange sets the items in one pass over their widths and a second that places them, both leaving
 * out blank items, which so take neither width nor spacing.
 */
#include "game/kit/views/inline_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QovGameLogic::kit {
namespace {

bool IsBlank(const Node* item) {
    const Text* const text = item->Get<Text>();
    const Image* const image = item->Get<Image>();
    return (text && text->GetText().empty()) || (image && !image->sprite);
}

float RoomAfter(const Node& item) {
    const LayoutItem* const wishes = item.Get<LayoutItem>();
    return wishes ? wishes->after : 0;
}

} // namespace

void InlineLayout::Arrange() {
    std::vector<Node*> items = Items();
    std::erase_if(items, IsBlank);
    if (items.empty()) return;

    float rigid = spacing * static_cast<float>(items.size() - 1), worded = 0;
    for (Node* item : items) {
        Text* const text = item->Get<Text>();
        (text ? worded : rigid) += text ? text->PreferredSize(0).x : item->Size().x;
        // Room after the last item would push the line off its place, so it is not counted.
        if (item != items.back()) rigid += RoomAfter(*item);
    }
    const Vec2 room = node().Size() - Vec2{2 * margin, 0};
    // With 400 of room, 100 rigid and 500 of words, texts get 0.6 of their width. The floor keeps
    // that share above zero when the rigid parts alone overfill the line.
    const float squeeze = worded > 0 ? std::clamp((room.x - rigid) / worded, 0.1f, 1.0f) : 1;

    float cursor = margin + Lead(along, room.x - rigid - worded * squeeze);
    for (Node* item : items) {
        Text* const text = item->Get<Text>();
        const Vec2 size = text ? Vec2{text->PreferredSize(0).x * squeeze, room.y} : item->Size();
        Put(*item, {cursor, (room.y - size.y) / 2}, size);
        cursor += size.x + spacing + RoomAfter(*item);
    }
}

} // namespace QovGameLogic::kit
