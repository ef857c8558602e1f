#include "game/kit/views/spreads_to_fill.h"

#include <algorithm>

namespace QovGameLogic::kit {

void SpreadsToFill::Hold(Node& content, Spread spread) {
    m_content = content;
    m_spread = spread;
    if (const StackLayout* const stack = content.Get<StackLayout>()) {
        m_spacing = stack->style.spacing;
        m_padding = stack->style.padding;
    }
    Arrange();
}

SpreadsToFill::Items SpreadsToFill::Measure() const {
    Items items;
    for (const Node* item : m_content->Children()) {
        const LayoutItem* const wishes = item->Get<LayoutItem>();
        if (!item->IsActive() || item->IsDoomed() || (wishes && wishes->ignored)) continue;
        ++items.count;
        items.length += item->Size().y + (wishes ? wishes->after : 0);
    }
    return items;
}

void SpreadsToFill::Arrange() {
    StackLayout* const stack = m_content ? m_content->Get<StackLayout>() : nullptr;
    if (!stack) return;
    const Items items = Measure();
    const float gaps = static_cast<float>(std::max(items.count, 1) - 1);
    const float laidOut = items.length + m_padding.top + m_padding.bottom + m_spacing * gaps;
    const float spare = items.count == 0 ? 0 : std::max(node().Size().y - m_spread.inset - laidOut, 0.0f);
    const float widened = gaps + (m_spread.ends ? 2 : 0);
    const float wider = widened > 0 ? std::min(spare / widened, m_spread.widest) : 0;
    const float ends = m_spread.ends ? wider + (spare - wider * widened) / 2 : 0;
    StackStyle spread = stack->style;
    spread.spacing = m_spacing + wider;
    spread.padding.top = m_padding.top + ends;
    spread.padding.bottom = m_padding.bottom + ends;
    if (spread.spacing == stack->style.spacing && spread.padding.top == stack->style.padding.top &&
        spread.padding.bottom == stack->style.padding.bottom)
        return;
    stack->style = spread;
    ArrangeOwn(*m_content);
}

} // namespace QovGameLogic::kit
