#pragma once

#include "game/prelude.h"

#include "game/data/design_variables.h"

namespace QovGameLogic {

/// The scene "AnimationIntro": a star shows a new player what the game is about, and the first lesson follows.
/// Everybody else passes through unseen, behind the transition overlay.
class AnimIntroController : public Component {
public:
    /// Goes on to the character creation, or to the lessons once the character exists.
    static void NextScreen();

    ShowOff IntroShowOff;

    void Start() override { EndIntroAnimation(); }
    void EndIntroAnimation();
};

} // namespace QovGameLogic
