#pragma once

#include "protocol/store_offers.h"

#include <vector>

namespace nd::protocol {

/// The reply of "LoadTrainingAppStore": the bags that the store sells for gems.
struct TrainingStore {
    std::vector<TrainingOffer> intenseTrainings;
    ND_FIELDS(intenseTrainings)
};

} // namespace nd::protocol
