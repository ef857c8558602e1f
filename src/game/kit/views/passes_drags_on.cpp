/*
 * Hands drags and wheel turns to `list`, and claims none while no list is set.
 */
#include "game/kit/views/passes_drags_on.h"

#include "engine/ui/scroll_view.h"

namespace QovGameLogic::kit {

bool PassesDragsOn::WantsDrag(Vec2 direction) const {
    // Asked only here: a drag already under way still reaches a list that stops being
    // interactable.
    return list && list->IsInteractable() && list->WantsDrag(direction);
}

void PassesDragsOn::OnDragBegin(const Drag& drag) {
    if (list) list->OnDragBegin(drag);
}

void PassesDragsOn::OnDrag(const Drag& drag) {
    if (list) list->OnDrag(drag);
}

void PassesDragsOn::OnDragEnd(const Drag& drag) {
    if (list) list->OnDragEnd(drag);
}

bool PassesDragsOn::OnWheel(float notches) {
    return list && list->OnWheel(notches);
}

} // namespace QovGameLogic::kit
