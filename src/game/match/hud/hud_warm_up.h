#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// Pictures and letters are made when they are first drawn, which in mid-match would cost the player a touch. This
/// draws those that a match will need once, too faint to see, while the loading curtain is still up.
class HudWarmUp : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) override;

private:
    bool m_done = false;
};

} // namespace QovGameLogic
