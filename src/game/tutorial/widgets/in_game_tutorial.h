#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Takes a match's own tap hint away while a lesson gives its hints.
class InGameTutorial : public Component {
public:
    void Start() override {
        if (FindNode("TutorialManager")) tapTutorial->SetActive(false);
    }

    Ref<Node> tapTutorial;
};

} // namespace QovGameLogic
