#pragma once

#include "base/record.h"

namespace nd::protocol {

/// The player's experience after a function that may raise it.
struct ExperienceReply {
    int xp = 0;
    ND_FIELDS(xp)
};

} // namespace nd::protocol
