#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Keeps its node's middle on the foot of another node that stands beside it, as a note that hangs over the foot of a
/// panel whose height follows its rows: the note then moves up with the panel rather than float below it.
class HangsOverFoot : public Layout {
public:
    void Arrange() override;

    Ref<Node> over;
};

} // namespace QovGameLogic
