/*
 * Calls an event only when the overlap of two spheres changes; with nothing watched, that counts
 * as no overlap.
 */
#include "engine/physics/sphere_trigger.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace nd {

void SphereTrigger::Update() {
    const bool inside =
        watched && glm::distance(watched->node().Position(), node().Position()) <= radius + watched->radius;
    if (inside == m_inside) return;
    m_inside = inside;
    (inside ? onEnter : onExit)();
}

} // namespace nd
