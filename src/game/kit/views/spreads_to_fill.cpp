#include "game/kit/views/spreads_to_fill.h"

#include <algorithm>
#include <cmath>

#include "game/kit/taller_room.h"
#include "game/kit/views/row_heights.h"

namespace QovGameLogic::kit {
namespace {

// Of the points that a taller screen adds, how many the rows may take of what the list leaves, unless they take the
// room on every shape.
constexpr float AddedTaken = 6;

} // namespace

void SpreadsToFill::Hold(Node& content, Spread spread) {
    m_content = content;
    m_spread = spread;
    if (const StackLayout* const stack = content.Get<StackLayout>()) {
        m_spacing = stack->style.spacing;
        m_padding = stack->style.padding;
    }
    Arrange();
}

void SpreadsToFill::Grow(GrowingRows rows) {
    m_rows = std::move(rows);
}

void SpreadsToFill::LeaveRoomFor(GrownElsewhere parts) {
    m_elsewhere = std::move(parts);
}

SpreadsToFill::Items SpreadsToFill::Measure(const std::vector<Node*>& rows) const {
    Items items;
    for (const Node* item : m_content->Children()) {
        const LayoutItem* const wishes = item->Get<LayoutItem>();
        if (!item->IsActive() || item->IsDoomed() || (wishes && wishes->ignored)) continue;
        ++items.count;
        items.length += item->Size().y + (wishes ? wishes->after : 0);
    }
    if (m_rows) items.length -= RowHeights::GrownPast(rows, m_rows->height);
    items.length -= ElsewhereRoom(0).second;
    return items;
}

std::pair<float, float> SpreadsToFill::ElsewhereRoom(float spare) const {
    float shown = 0, grown = 0;
    for (const Ref<Node>& part : m_elsewhere.parts) {
        if (!part || !part->IsActiveInHierarchy()) continue;
        ++shown;
        grown += part->Size().y - m_elsewhere.height;
    }
    return {std::min(spare, shown * std::max(m_elsewhere.tallest - m_elsewhere.height, 0.0f)), grown};
}

std::vector<Node*> SpreadsToFill::Rows() const {
    return m_rows ? RowHeights::Named(*m_content, m_rows->name) : std::vector<Node*>{};
}

float SpreadsToFill::RowHeight(std::size_t rows, float room) const {
    if (!m_rows || rows == 0) return m_rows ? m_rows->height : 0;
    // The drawn shape keeps its rows as the look lays them out, and a screen a little taller grows them a little.
    const float added = AddedHeight();
    const float spare = m_rows->onEveryShape ? room : std::min(room, added * AddedTaken);
    return std::min(m_rows->height + spare / static_cast<float>(rows), m_rows->largest);
}

void SpreadsToFill::Arrange() {
    StackLayout* const stack = m_content ? m_content->Get<StackLayout>() : nullptr;
    if (!stack) return;
    // What grows may have grown since the list was last stacked: it is measured as it stands.
    if (m_rows || !m_elsewhere.parts.empty()) ArrangeOwn(*m_content);
    const std::vector<Node*> rows = Rows();
    const Items items = Measure(rows);
    const float gaps = static_cast<float>(std::max(items.count, 1) - 1);
    const float laidOut = items.length + m_padding.top + m_padding.bottom + m_spacing * gaps;
    const float room = items.count == 0 ? 0 : std::max(node().Size().y - m_spread.inset - laidOut, 0.0f);
    const float left = room - ElsewhereRoom(room).first;
    const float height = RowHeight(rows.size(), left);
    const float grown = m_rows ? (height - m_rows->height) * static_cast<float>(rows.size()) : 0;
    const float spare = m_rows && rows.empty() ? 0 : left - grown;
    const float widened = gaps + (m_spread.ends ? 2 : 0);
    const float wider = widened > 0 ? std::clamp(spare / widened, 0.0f, m_spread.widest) : 0;
    const float ends = m_spread.ends ? wider + (m_spread.centres ? (spare - wider * widened) / 2 : 0) : 0;
    m_added = grown + wider * gaps + 2 * ends;
    StackStyle spread = stack->style;
    spread.spacing = m_spacing + wider;
    spread.padding.top = m_padding.top + ends;
    spread.padding.bottom = m_padding.bottom + ends;
    if (Apply(rows, height, spread)) ArrangeOwn(*m_content);
}

bool SpreadsToFill::Apply(const std::vector<Node*>& rows, float height, const StackStyle& style) {
    bool changed = RowHeights::Give(rows, height);
    // Rows and notes that settle over a few frames move the gaps by less than half a point, which is not worth a
    // shake of the list.
    StackStyle& stacked = m_content->Get<StackLayout>()->style;
    const auto moves = [](float from, float to) { return std::abs(to - from) >= 0.5f; };
    if (moves(stacked.spacing, style.spacing) || moves(stacked.padding.top, style.padding.top) ||
        moves(stacked.padding.bottom, style.padding.bottom)) {
        stacked = style;
        changed = true;
    }
    // The rows' own columns follow their rows' heights.
    if (changed)
        for (Node* row : rows) ArrangeOwn(*row->Parent());
    return changed;
}

} // namespace QovGameLogic::kit
