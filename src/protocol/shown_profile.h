#pragma once

#include "base/record.h"

namespace nd::protocol {

/// What the profile screen shows of another player.
struct ShownProfile {
    int level = 1;
    int xp = 0;
    float reputation = 0;
    ND_FIELDS(level, xp, reputation)
};

} // namespace nd::protocol
