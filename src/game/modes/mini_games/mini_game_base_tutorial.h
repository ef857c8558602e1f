#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

class MiniGameController;

/// A hint over a mini-game, which goes once the score shows that the player has understood.
class MiniGameBaseTutorial : public Component {
public:
    void Update() override;

    int ScoreToDisable = 50;
    bool DisableByScore = true;
    Ref<MiniGameController> m_controller;

protected:
    virtual void OnFirstInput() {}
    virtual void OnNextInputs() {}
    virtual void OnRelease() {}

private:
    bool m_detectFirstInput = true;
};

} // namespace QovGameLogic
