#pragma once

#include "base/enum.h"

namespace nd::protocol {

ND_ENUM(PurchaseVerdict, Allowed, TooLittleMoney);

/// Whether a balance pays a price. The shop asks it before it sends a purchase, the offline edition in place of the
/// service, and the service before it charges, so that all three refuse alike.
[[nodiscard]] constexpr PurchaseVerdict CheckPurchase(int balance, int price) {
    return balance >= price ? PurchaseVerdict::Allowed : PurchaseVerdict::TooLittleMoney;
}

} // namespace nd::protocol
