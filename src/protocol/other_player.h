#pragma once

#include "protocol/shown_profile.h"
#include "protocol/statistic.h"

#include <optional>

namespace nd::protocol {

/// The reply of "GetProfileByID": both are empty when there is no such player.
struct OtherPlayer {
    std::optional<ShownProfile> profile;
    std::optional<Statistic> statistics;
    ND_FIELDS(profile, statistics)
};

} // namespace nd::protocol
