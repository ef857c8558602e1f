#pragma once

#include "protocol/progress.h"
#include "protocol/statistic.h"

#include <optional>

namespace nd::protocol {

/// The reply of "GetProfileByID": both are empty when there is no such player.
struct OtherPlayer {
    /// What the profile screen shows of the player: where the player stands.
    std::optional<Progress> profile;
    std::optional<Statistic> statistics;
    ND_FIELDS(profile, statistics)
};

} // namespace nd::protocol
