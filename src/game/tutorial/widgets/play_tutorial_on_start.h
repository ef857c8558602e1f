#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Asks for a lesson when its node is first active.
class PlayTutorialOnStart : public Component {
public:
    /// Adds one unless the lesson was played: even a skipped request takes away the lesson on screen.
    static void AddIfUnplayed(Node& node, std::string tutorial);

    void Start() override;

    std::string Tutorial;
};

} // namespace QovGameLogic
