/*
 * Works out whether a control answers now, from its own state and the groups on its node and
 * above.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"
#include "engine/ui/pointer.h"

namespace nd {

bool Control::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Node* above = &node(); above; above = above->Parent()) {
        const Group* const group = above->Get<Group>();
        if (group && !group->interactable) return false;
    }
    return true;
}

bool Control::IsPressed() const {
    // A control disabled while held stops reading as pressed at once.
    return Pointer::Pressed() == this && IsInteractable();
}

} // namespace nd
