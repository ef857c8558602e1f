#pragma once

#include "engine/scene/node.h"

namespace nd {

/// What the node's children paint, and the touches they take, end at its rectangle.
class Clip : public Component {
public:
    float radius = 0;
};

} // namespace nd
