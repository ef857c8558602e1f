#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Carries the edition's switches into the rest of the game, beside the AppEventsController that holds them: the
/// player's settings that follow from the edition, the offline stand-in for the service, the notifications and
/// analytics, the spectacle's watches, and the pause when the game loses the focus. Boot adds it once the edition is
/// loaded.
class EditionWatch : public Component {
public:
    void Wake() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    /// Starts a champion challenge that plays itself.
    static void SetupSpectacleGameScreen();
    /// Presses the running match's pause button, unless it is paused already.
    static void PauseGameplay();
    /// False when the edition has no idle restart.
    bool WatchIdleTime();
    void WatchFrameRate();

    float _timeWaiting = 0;
    /// The smoothed frame time, and how long it has been too long.
    float _avg = 0;
    float _avgTimer = 0;
};

} // namespace QovGameLogic
