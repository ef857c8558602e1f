/*
 * Enables the shapes under its node each frame only while a backdrop is set and visible.
 */
#include "game/tutorial/views/coach_ground.h"

#include "engine/ui/shape.h"

namespace QovGameLogic {

void CoachGround::LateUpdate() {
    const bool shown = backdrop && backdrop->IsActiveInHierarchy();
    for (Shape* shade : node().GetAllInChildren<Shape>()) shade->SetEnabled(shown);
}

} // namespace QovGameLogic
