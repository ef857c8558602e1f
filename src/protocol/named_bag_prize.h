#pragma once

#include "protocol/rewards.h"

namespace nd::protocol {

/// What a bag gave, with the text key of the bag's name, which the reveal shows as its title.
struct NamedBagPrize : RewardBagPrize {
    std::string trainingType;
    ND_FIELDS_AFTER(RewardBagPrize, trainingType)
};

} // namespace nd::protocol
