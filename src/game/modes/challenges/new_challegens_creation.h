#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Reads the packaged bot challenges, which `protocol::BotChallenges` makes.
class NewChallegensCreation {
public:
    using Callback = std::function<void(const std::string& text)>;

    /// Calls back in a later frame with the text of one bot challenge for the level; empty when there is none.
    static void LoadChallenge(int level, Callback challenge);

private:
    static Routine LoadFromDisk(int level, Callback challenge);
};

} // namespace QovGameLogic
