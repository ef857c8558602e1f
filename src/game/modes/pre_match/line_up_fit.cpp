#include "game/modes/pre_match/line_up_fit.h"

namespace QovGameLogic {
namespace {

// The block leaves some of its room free all round, so that it stands apart from the title and the buttons.
constexpr float WidthTaken = 0.92f, HeightTaken = 0.85f;
// Beyond this a card looks like a close-up rather than one of a line-up.
constexpr float LargestGrowth = 1.6f;

} // namespace

void LineUpFit::Arrange() {
    if (!cards) return;
    const Vec2 block = BlockSize();
    if (block.x <= 0 || block.y <= 0) return;
    const Vec2 room = node().Size();
    const float growth = std::min({room.x * WidthTaken / block.x, room.y * HeightTaken / block.y, LargestGrowth});
    const float scale = std::max(growth, 1.0f);
    if (cards->LocalScale().x != scale) cards->SetLocalScale(scale);
}

Vec2 LineUpFit::BlockSize() const {
    int rows = 0, widest = 0;
    for (const Node* row : cards->Children()) {
        if (!row->IsActive()) continue;
        const auto shown = std::ranges::count_if(row->Children(), [](const Node* card) { return card->IsActive(); });
        if (shown == 0) continue;
        ++rows;
        widest = std::max(widest, static_cast<int>(shown));
    }
    if (rows == 0) return Vec2{0};
    const auto gaps = [](int count) { return static_cast<float>(std::max(count - 1, 0)); };
    return {static_cast<float>(widest) * cardSize.x + gaps(widest) * spacing.x,
            static_cast<float>(rows) * cardSize.y + gaps(rows) * spacing.y + overhang};
}

} // namespace QovGameLogic
