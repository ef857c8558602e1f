/*
 * Swaps a button's wired actions for a replacement and back, removing its own earlier listener
 * first so that repeated calls never stack up.
 */
#include "game/app/widgets/base_click_block.h"

#include "engine/ui/button.h"

namespace QovGameLogic {

void BaseClickBlock::Wake() {
    m_button = node().Get<Button>();
}

void BaseClickBlock::HandleEvents(bool normal, Action actionToCall) {
    m_button->wiredEnabled = normal;
    m_button->onClick.RemoveOwner(this);
    if (!normal) m_button->onClick.Add(this, std::move(actionToCall));
}

} // namespace QovGameLogic
