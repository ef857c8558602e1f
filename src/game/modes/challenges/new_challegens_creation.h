#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the bot challenges' generator, and their loader as a routine.
class NewChallegensCreation {
public:
    /// Calls back with the text of one bot challenge for the level; empty when there is none.
    static void LoadChallenge(int level, std::function<void(const std::string& text)> challenge);
};

} // namespace QovGameLogic
