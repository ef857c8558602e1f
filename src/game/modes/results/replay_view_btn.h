#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// Puts the results aside so that the replay behind them can be watched, and brings them back.
class ReplayViewBTN : public Component {
public:
    void Wake() override;
    void ToggleView();

    Ref<Node> panel;
    Ref<Text> m_replayText;
};

} // namespace QovGameLogic
