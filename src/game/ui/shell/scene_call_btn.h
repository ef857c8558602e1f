#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct SceneCall {
    std::string scene;
    /// In place of the loaded scenes, not on top of them.
    bool newScene = false;
    /// A new scene comes in behind the transition.
    bool useLoadingScreen = false;
    bool preventDuplicateScene = true;
};

/// Opens or closes a scene, for the button that is wired to it. It makes the sound, so the button should not.
class SceneCallBTN : public Component, public SceneCall {
public:
    explicit SceneCallBTN(SceneCall call = {}) : SceneCall{std::move(call)} {}

    /// The same as a button's CallScene, for code that has no button.
    static void Call(const SceneCall& call);

    void CallScene() { Call(*this); }
    /// Also makes the next match a training run.
    void UnloadScene();
};

} // namespace QovGameLogic
