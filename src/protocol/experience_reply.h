#pragma once

#include "protocol/standing.h"

namespace nd::protocol {

/// The player's experience after a function that may raise it, and where the player stands with it.
struct ExperienceReply : Standing {
    int xp = 0;
    ND_FIELDS_AFTER(Standing, xp)
};

} // namespace nd::protocol
