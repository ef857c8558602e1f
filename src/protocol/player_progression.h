#pragma once

#include "base/record.h"

namespace nd::protocol {

/// One row of the level table, the title data "playerProgression".
struct PlayerProgression {
    int level = 0;
    /// The experience that completes this level.
    int xp = 0;
    int coinsVictory = 0;
    int coinsDefeat = 0;
    /// The deck's length.
    int slots = 0;
    ND_FIELDS(level, xp, coinsVictory, coinsDefeat, slots)
};

} // namespace nd::protocol
