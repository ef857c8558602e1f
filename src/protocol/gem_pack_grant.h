#pragma once

#include "protocol/catalog.h"

namespace nd::protocol {

/// The reply of "GrantGemPack": the gems that the player holds, the pack's included, however often it was sent.
struct GemPackGrant : Balances {
    int gems = 0;
    ND_FIELDS_AFTER(Balances, gems)
};

} // namespace nd::protocol
