#pragma once

#include "base/record.h"

#include <string>

namespace nd::protocol {

/// The figure of one side of a challenge.
struct ChallengeActor {
    /// The look string.
    std::string customization;
    ND_FIELDS(customization)
    bool operator==(const ChallengeActor&) const = default;
};

} // namespace nd::protocol
