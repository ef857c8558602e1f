#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One mission of the file "Config/Missions".
struct GameMission {
    std::string id, name, description, code;
    int number = 0, expected = 0, money = 0, points = 0;
    /// Progress, and whether it is done and in a box.
    int value = 0;
    bool activated = false;
    bool showing = false;
    bool operator==(const GameMission&) const = default;
};

} // namespace QovGameLogic
