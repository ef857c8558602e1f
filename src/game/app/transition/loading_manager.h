#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class TransitionOverlay;

/// Keeps the overlay that covers the screen between two scenes. It lives for the whole run.
class LoadingManager : public Component {
public:
    enum class LoadingStates { None, Showing, Hiding };

    /// Never null: made on first use.
    static LoadingManager* instance();

    LoadingStates LoadingState = LoadingStates::None;

    void Wake() override;

    /// Runs `callback` once the screen is covered; at once when the overlay is already up.
    void Show(Action callback = {});
    /// Does nothing, and drops `callback`, unless the overlay is up.
    void Hide(Action callback = {});
    void OnFinishAnimation();
    void Callback();

private:
    Ref<TransitionOverlay> Loading;
    Action m_callback;
    double timeAtStart = 0;
};

} // namespace QovGameLogic
