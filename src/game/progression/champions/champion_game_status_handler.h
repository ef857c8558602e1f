#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The ways on from the results: to the next champion challenge, or back to where the match was started. It leaves
/// through the `SceneCallBTN` on its node.
class ChampionGameStatusHandler : public Component {
public:
    void ContinueButtonClick();
    void BackToMenu();

private:
    /// Energy has been asked for.
    bool m_lockButton = false;
};

} // namespace QovGameLogic
