#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Runs the layouts at and below its node before the frame's later steps, which may then read their results.
class UpdateLayoutGroup : public Component {
public:
    void Update() override { Layout::ArrangeNow(node()); }
};

} // namespace QovGameLogic
