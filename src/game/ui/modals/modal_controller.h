#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A panel that waits above its place until it is wanted, and that ignores clicks for a moment after each one.
class ModalController : public Component {
public:
    /// A click is still being answered.
    static inline bool clicking = false;
    static inline const StartState clickingAtStart{clicking};

    void Start() override;

    void CallDelay();
    static void RecoverControls() { clicking = false; }
    void OnCompleteHideAnim() { node().SetActive(false); }

    bool _active = false;
    /// It shows from the start.
    bool _autoInit = false;
    float hideY = 1.5f;

private:
    static constexpr float _checkTime = 0.2f;
};

} // namespace QovGameLogic
