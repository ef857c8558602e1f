#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The shade under the speaker who leans out, which deepens the backdrop's dimming there to the look's scrim. It shows
/// only while the backdrop does, so that a button that a line points at, with the backdrop gone, stays lit in the
/// hole of its own shade.
class CoachGround : public Component {
public:
    void LateUpdate() override;

    Ref<Node> backdrop;
};

} // namespace QovGameLogic
