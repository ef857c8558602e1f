#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// On the HUD's pause button. A pause is the time scale at 0 with "PauseScene" on top.
class PauseBTN : public Component {
public:
    /// Pauses, or resumes at once with no countdown.
    void TogglePause();
    static void Resume();

    void Update() override;
    void OnFocus(bool focused) override;
};

} // namespace QovGameLogic
