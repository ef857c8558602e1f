#include "engine/ui/button.h"

namespace nd {

void Button::Click() {
    // A listener added during this click belongs to the next one.
    const Event<> lists[] = {wiredEnabled ? wired : Event<>{}, onClickEnabled ? onClick : Event<>{}, afterClick};
    for (const Event<>& list : lists) list();
}

void Button::OnPress(Vec2) {
    onPress();
}

void Button::OnClick() {
    Click();
}

} // namespace nd
