#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The overlay of a paused match: sound, the ways out, and a countdown back into play.
class PauseScreen : public Component {
public:
    /// The way back to the champions map is offered, from the start of a stage until its results.
    static inline bool activeBackButton = false;
    static inline const StartState activeBackButtonAtStart{activeBackButton};

    /// Starts the countdown.
    void DeactivePause();
    void OnClickBackToMenu();
    void Retry();
    void TricksManager();

    void Start() override;
    void Update() override;

    Ref<Node> panel;
    Ref<Node> backButton, retryButton, tricksManagerButton;
    Ref<Text> countDownText;

private:
    Routine CountDown();
    void LeaveFor(const std::string& scene);
};

} // namespace QovGameLogic
