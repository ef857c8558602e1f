#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The latest lines of the log, newest at the top, over the game.
class LogViewer : public Component {
public:
    void Show();
    void Hide();

    Ref<Node> window;
    /// Gets one text for each line.
    Ref<Node> lines;
};

} // namespace QovGameLogic
