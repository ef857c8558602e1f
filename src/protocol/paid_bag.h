#pragma once

#include "protocol/paid.h"
#include "protocol/rewards.h"

namespace nd::protocol {

/// What a bag gave, with the coins and gems that the player holds once it is paid: the reply of a function that opens
/// a bag.
using PaidBag = Paid<RewardBagPrize>;

} // namespace nd::protocol
