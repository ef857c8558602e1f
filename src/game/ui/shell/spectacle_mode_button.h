#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Lets a passer-by start the game afresh. Its node only exists while the game is playing itself.
class SpectacleModeButton : public Component {
public:
    static void OnClick();
    void Wake() override;
};

} // namespace QovGameLogic
