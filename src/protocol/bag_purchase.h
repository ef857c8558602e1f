#pragma once

#include "protocol/paid_bag.h"

namespace nd::protocol {

/// The reply of "PurchaseCommonTraining": the bag in a slot, opened at once.
struct BagPurchase : PaidBag {
    /// The gems that were taken: none for a video, or for a bag whose time ran out while the player chose.
    int charged = 0;
    ND_FIELDS_AFTER(PaidBag, charged)
};

} // namespace nd::protocol
