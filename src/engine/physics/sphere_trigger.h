#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nd {

class RigidBody;

/// Tells when one body comes into and goes out of a sphere around the node, whichever of the two moved. While it is
/// disabled it tells nothing.
class SphereTrigger : public Component {
public:
    void Update() override;
    void OnDisable() override { m_inside = false; }

    Ref<RigidBody> watched;
    float radius = 0.5f;
    Event<> onEnter;
    Event<> onExit;

private:
    bool m_inside = false;
};

} // namespace nd
