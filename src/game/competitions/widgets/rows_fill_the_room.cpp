#include "game/competitions/widgets/rows_fill_the_room.h"

#include <algorithm>

#include "engine/core/screen_shape.h"
#include "engine/ui/stack_layout.h"
#include "game/competitions/widgets/row_heights.h"

namespace QovGameLogic {

namespace {

// Of the points that a taller screen adds, how many the rows and gaps may take of what the list leaves.
constexpr float AddedTaken = 6;

} // namespace

std::pair<float, float> RowsFillTheRoom::NotesRoom(float spare) const {
    float shown = 0, grown = 0;
    for (const Ref<Node>& note : notes) {
        if (!note || !note->IsActiveInHierarchy()) continue;
        ++shown;
        grown += note->Size().y - noteHeight;
    }
    return {std::min(spare, shown * std::max(noteTallest - noteHeight, 0.0f)), grown};
}

void RowsFillTheRoom::Arrange() {
    StackLayout* const stack = content ? content->Get<StackLayout>() : nullptr;
    if (!stack || rowHeight <= 0) return;
    if (!std::exchange(m_laidOut, true)) {
        m_spacing = stack->style.spacing;
        m_top = stack->style.padding.top;
        m_bottom = stack->style.padding.bottom;
    }
    // At the sizes that its rows and notes have now.
    ArrangeOwn(*content);
    const std::vector<Node*> rows = RowHeights::Named(*content, rowName);
    const float grown = RowHeights::GrownPast(rows, rowHeight);
    int blocks = 0;
    for (const Node* block : content->Children()) blocks += block->IsActive() && !block->IsDoomed() ? 1 : 0;
    const float gaps = static_cast<float>(std::max(blocks - 1, 0) + 2);
    // The list's length with its rows, gaps and notes as laid out, however they stand now.
    const float notesGrown = NotesRoom(0).second;
    const float laidOut = content->Size().y - grown - m_gap * gaps - notesGrown;
    const float room = std::max(node().Size().y - laidOut, 0.0f);
    // The drawn shape keeps its rows as the look lays them out, and a screen a little taller grows them a little.
    const float added = std::max(ScreenShape::SafeHeight() - ScreenHeight, 0.0f);
    const float left = room - NotesRoom(room).first;
    const float spare = rows.empty() ? 0 : rowsOnEveryShape ? left : std::min(left, added * AddedTaken);
    const float count = static_cast<float>(rows.size());
    const float height = rows.empty() ? rowHeight : std::min(rowHeight + spare / count, largest);
    const float grownBy = (height - rowHeight) * count;
    const float gapsTake = gapsOnEveryShape && !rows.empty() ? left - grownBy : spare - grownBy;
    const float gap = std::clamp(gapsTake / gaps, 0.0f, widestGap);
    m_added = (height - rowHeight) * count + gap * gaps;
    if (Apply(rows, height, gap)) ArrangeOwn(*content);
}

bool RowsFillTheRoom::Apply(const std::vector<Node*>& rows, float height, float gap) {
    bool changed = RowHeights::Give(rows, height);
    StackLayout& stack = *content->Get<StackLayout>();
    if (std::abs(gap - m_gap) >= 0.5f) {
        m_gap = gap;
        stack.style.spacing = m_spacing + gap;
        stack.style.padding.top = m_top + gap;
        stack.style.padding.bottom = m_bottom + gap;
        changed = true;
    }
    // The rows' own columns follow their rows' heights.
    if (changed)
        for (Node* row : rows) ArrangeOwn(*row->Parent());
    return changed;
}

} // namespace QovGameLogic
