#pragma once

#include "protocol/catalog.h"
#include "protocol/rewards.h"

namespace nd::protocol {

/// The reply of "PurchaseMinutesTraining": the slots, once a video has taken minutes off a bag's unlocking.
struct SkippedMinutes : Balances {
    BagSlots result;
    ND_FIELDS_AFTER(Balances, result)
};

} // namespace nd::protocol
