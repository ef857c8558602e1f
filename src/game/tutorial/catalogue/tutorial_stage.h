#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Lessons that stand or fall together: at the next launch they all count as played if the last one was, and otherwise
/// none of them does.
struct TutorialStage {
    std::vector<std::string> Tutorials;

    [[nodiscard]] const std::string& GetFirstTutorial() const { return Tutorials.front(); }
    [[nodiscard]] const std::string& GetLastTutorial() const { return Tutorials.back(); }
};

} // namespace QovGameLogic
