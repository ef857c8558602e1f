#pragma once

#include "base/record.h"

namespace nd::protocol {

/// The player's level, experience and reputation as the service holds them after a call: what the game shows of
/// them from then on, as it shows the coins and gems of Balances.
struct Progress {
    int level = 1;
    /// Gathered towards the next level; the bar's length is the level's row of the progression table.
    int xp = 0;
    float reputation = 0;
    ND_FIELDS(level, xp, reputation)
    bool operator==(const Progress&) const = default;
};

} // namespace nd::protocol
