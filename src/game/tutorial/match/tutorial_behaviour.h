#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the guidance inside a match.
class TutorialBehaviour : public Component {
public:
    /// While set, taps neither kick off nor juggle.
    static inline bool NO_INPUT_ON_TUTORIAL = false;
};

} // namespace QovGameLogic
