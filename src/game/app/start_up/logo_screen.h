#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The first thing on the screen: signs in to the games service, fades the logo in and out, and moves on.
class LogoScreen : public Component {
public:
    /// Opens the consent screen and runs `onClose` when it has gone; at once when no consent is needed.
    static void ShowGDPR(Action onClose);

    /// The scene that follows.
    std::string level;
    /// Skips the fades.
    bool directly = false;
    float fadeTime = 3;
    float waitTime = 2;
    Ref<Node> myImage;

    void Start() override;

private:
    void OnSignedIn(bool success);
    Routine Transition();
};

} // namespace QovGameLogic
